// A localisation table in memory for the tests that show localised lines:
// one language ("English") whose text n is "<prefix>n", in the form the
// localisation manager loads, and the manager made over it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/files/TxMemoryStream.h"
#include "engine/services/localization/TxLocalizationManager.h"

namespace worldsupport {

inline std::string localisation_le32(uint32_t value)
{
    std::string out;
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    return out;
}

inline std::string localisation_file(const std::vector<std::string>& texts)
{
    std::string block, offsets;
    for (const std::string& text : texts) {
        offsets += localisation_le32(static_cast<uint32_t>(block.size()));
        block += text + '\0';
    }
    const std::string name = "English";
    return localisation_le32(1) + localisation_le32(0) + localisation_le32(static_cast<uint32_t>(name.size())) + name +
           localisation_le32(2) + localisation_le32(static_cast<uint32_t>(texts.size())) + offsets +
           localisation_le32(static_cast<uint32_t>(block.size())) + block;
}

// Creates the localisation manager over a table of `count` texts "<prefix>n"
// held in `block` (which must outlive the manager), in language 0; whether
// it loaded.
inline bool load_numbered_localisation(const std::string& prefix, int count, std::vector<uint8_t>& block)
{
    std::vector<std::string> texts;
    for (int n = 0; n < count; ++n) texts.push_back(prefix + std::to_string(n));
    const std::string bytes = localisation_file(texts);
    block.assign(bytes.begin(), bytes.end());
    TxLocalizationManager::Create();
    if (!TxLocalizationManager::Instance()->Load(
            TxPointer<TxStream>(new TxMemoryStream(block.data(), block.size(), false))))
        return false;
    TxLocalizationManager::Instance()->SetLanguage(0);
    return true;
}

}  // namespace worldsupport
