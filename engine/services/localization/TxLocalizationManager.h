// Holds the game's texts, one table per language, read once at start-up from
// "_localization.bin". A text is found by its index or by its key, the key
// being the text of the first table (the key table) at the same index. The
// manager keeps the current language, a table index chosen by the game.
//
// Load runs on the loader's thread before the game asks for any text; every
// other call comes from the game thread afterwards. No lock is taken.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxString.h"
#include "engine/core/TxStringView.h"
#include "engine/files/TxStream.h"
#include "engine/services/localization/TxLanguageTable.h"
#include "engine/system/TxSingleton.h"

#include <cstdint>
#include <map>
#include <vector>

class TxLocalizationManager : public TxSingleton<TxLocalizationManager> {
public:
    TxLocalizationManager();
    ~TxLocalizationManager() override;

    bool Init() override { return true; }
    bool Shutdown() override { return true; }

    // Reads every language record of the file, appends the tables and fills
    // the language and key maps; releases the stream handle. A file that
    // ends early or contradicts itself anywhere adds nothing at all and
    // answers false, so the game runs with no texts rather than wrong ones.
    bool Load(TxPointer<TxStream> stream);

    // A handle to table number language (negative: the current language);
    // empty when there is no such table.
    TxPointer<TxLanguageTable> GetLanguageTable(int32_t language) const;
    // The table index registered for a system-language code, or -1.
    int32_t FindLanguage(int32_t code) const;
    uint32_t GetLanguageCount() const { return static_cast<uint32_t>(tables_.size()); }

    // The text whose key is key (text 0 when the key is unknown) in the
    // language (negative: the current one).
    TxStringView GetText(TxStringView key, int32_t language) const;
    // Text number index of the language (negative: the current one); the
    // empty view when the language or the index names nothing.
    TxStringView GetTextByIndex(int32_t index, int32_t language) const;

    // A negative language selects the default language (0). The value
    // becomes the current language and is returned.
    int32_t SetLanguage(int32_t language);
    int32_t GetCurrentLanguage() const { return currentLanguage_; }

private:
    // Orders keys as engine strings do, and finds them by view.
    struct KeyLess {
        using is_transparent = void;
        bool operator()(TxStringView a, TxStringView b) const { return TxStringView::Less(a, b); }
    };

    // The index of the table of language (negative: the current one), or -1
    // when there is no such table.
    int32_t ResolveTable(int32_t language) const;

    int32_t currentLanguage_ = 0;
    int32_t defaultLanguage_ = 0;
    std::vector<TxPointer<TxLanguageTable>> tables_;
    std::map<TxString, int32_t, KeyLess> keys_;
    std::map<int32_t, int32_t> languages_;
};
