// The localisation table ("_localization.bin"), read from a stream over
// exactly the input's bytes. A refused file adds no language. An accepted
// one gives tables whose texts lie inside their blocks (every byte of every
// text is read here, so a view past its block is seen by AddressSanitizer)
// and fit them with their terminators; every text of the first language is
// a key that every language answers.
#include "FuzzSupport.h"
#include "engine/files/TxMemoryStream.h"
#include "engine/services/localization/TxLanguageTable.h"
#include "engine/services/localization/TxLocalizationManager.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

uint32_t Touch(TxStringView text)
{
    uint32_t sum = 0;
    for (int32_t i = 0; i < text.Length(); ++i) sum += static_cast<uint8_t>(text.Data()[i]);
    return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> bytes(data, data + size);
    TxLocalizationManager manager;
    const bool loaded = manager.Load(TxPointer<TxStream>(new TxMemoryStream(bytes.data(), bytes.size(), false)));
    if (!loaded) {
        FUZZ_CHECK(manager.GetLanguageCount() == 0);
        return 0;
    }
    volatile uint32_t sink = 0;
    const uint32_t languages = manager.GetLanguageCount();
    for (uint32_t l = 0; l < languages; ++l) {
        TxPointer<TxLanguageTable> table = manager.GetLanguageTable(static_cast<int32_t>(l));
        FUZZ_CHECK(table);
        uint64_t used = 0;
        for (uint32_t i = 0; i < table->GetCount(); ++i) {
            const TxStringView text = table->GetText(i);
            FUZZ_CHECK(text.Length() >= 0);
            used += static_cast<uint64_t>(text.Length()) + 1;
            sink = sink + Touch(text);
        }
        FUZZ_CHECK(used <= table->GetBlockSize());
        FUZZ_CHECK(table->GetText(table->GetCount()).Length() == 0);
        sink = sink + Touch(manager.GetTextByIndex(static_cast<int32_t>(table->GetCount()), static_cast<int32_t>(l)));
    }
    // The first language's texts are the keys: a bounded number of them is
    // looked up in every language.
    TxPointer<TxLanguageTable> keys = manager.GetLanguageTable(0);
    const uint32_t looked = keys ? std::min<uint32_t>(keys->GetCount(), 64) : 0;
    for (uint32_t i = 0; i < looked; ++i)
        for (uint32_t l = 0; l < languages; ++l)
            sink = sink + Touch(manager.GetText(keys->GetText(i), static_cast<int32_t>(l)));
    manager.SetLanguage(static_cast<int32_t>(languages) - 1);
    FUZZ_CHECK(manager.GetCurrentLanguage() == static_cast<int32_t>(languages) - 1 || languages == 0);
    return 0;
}
