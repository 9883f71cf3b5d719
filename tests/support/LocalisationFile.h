// A localisation table in memory for the tests that show localised lines:
// one language ("English") whose text n is texts[n], in the form the
// localisation manager loads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

}  // namespace worldsupport
