/*
 * Chooses, stores and lists the game's language. Three numbers must be kept apart: the
 * system-language code, the position of a table in the localisation manager, and the table's id,
 * which is the index that is saved, set and handed to scripts. At load a readable file wins, then
 * a supported system language, then a fixed fallback. Setting a language updates the manager, the
 * file and the fonts together, and the options list is built from the manager's tables, filtered
 * by the supported codes.
 */
#include "Software/Code/state/files/LanguageSettings.h"

#include <algorithm>

#include "Software/Code/base/SettingsNotice.h"
#include "Software/Code/state/ProgressServices.h"
#include "engine/files/TxFile.h"
#include "engine/services/localization/TxLocalizationManager.h"
#include "engine/services/localization/TxSystemLanguage.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/resources/FontManager.h"

namespace qwv2::progress {

namespace {

// These are system-language codes, compared with the code of the system or of a table, never with
// a saved index. The order has no effect, since the list is only searched.
constexpr int32_t kSupported[] = {2, 3, 5, 6, 10, 11, 9};
constexpr int32_t kEnglish = 2;

const char* const kLanguageFile = "savedata:language.dat";

}  // namespace

std::span<const int32_t> supported_system_languages() { return kSupported; }

}  // namespace qwv2::progress

namespace {

bool is_supported(int32_t code)
{
    auto codes = qwv2::progress::supported_system_languages();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Fonts with the glyphs of the languages above index 1, or the normal ones.
void switch_fonts(int32_t language)
{
    if (gml::FontManager* fonts = gml::FontManager::Instance()) fonts->SetInternational(language > 1);
}

// What the language file gave.
enum class SavedLanguage { Missing, Damaged, Read };

// The language the start picks when no system language is offered.
constexpr int32_t kFallbackLanguage = 1;

// Whether the language index is one the game can show: that of a table, or
// the start's own fallback.
bool is_known(const TxLocalizationManager& manager, int32_t language)
{
    // The start may itself have written the fallback to the file, so it is accepted even when no
    // table has that id; otherwise the rewritten file would count as damaged again at the next
    // start.
    if (language == kFallbackLanguage) return true;
    for (uint32_t table = 0; table < manager.GetLanguageCount(); ++table) {
        TxPointer<TxLanguageTable> found = manager.GetLanguageTable(static_cast<int32_t>(table));
        if (found && found->GetId() == language) return true;
    }
    return false;
}

// The saved language index. A file too short for it, or naming a language
// no table has, is damaged: it counts as missing.
SavedLanguage read_saved_language(int32_t& language)
{
    TxPointer<TxFile> file = TxFile::Open(TxString(qwv2::progress::kLanguageFile), kTxFileRead, true);
    // A file that does not open is missing, not damaged, so the load neither sets anything aside
    // nor writes a new file for it.
    if (!file || !file->IsReady()) return SavedLanguage::Missing;
    uint8_t bytes[4] = {};
    uint32_t got = file->Read(bytes, sizeof bytes);
    file->Close();
    // At most four bytes are asked for, so a longer file still reads: its first four bytes are the
    // index and the rest is ignored.
    if (got != 4) return SavedLanguage::Damaged;
    // The bytes are joined as unsigned values so that shifting the top one cannot overflow a
    // signed int. Bytes 5, 1, 0, 0 give 5 + 256 = 261.
    language = static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                                    static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24);
    const TxLocalizationManager* manager = TxLocalizationManager::Instance();
    // Without a manager the index cannot be checked and is taken as read. On this damaged path the
    // output already holds the rejected index, so callers must go by the return value.
    if (manager != nullptr && !is_known(*manager, language)) return SavedLanguage::Damaged;
    return SavedLanguage::Read;
}

void write_saved_language(int32_t language)
{
    TxPointer<TxFile> file = TxFile::Open(TxString(qwv2::progress::kLanguageFile), kTxFileWrite, true);
    if (!file || !file->IsReady()) return;
    uint8_t bytes[4];
    // Lowest byte first, the order the reader expects whatever the machine's own: 261 is written
    // as 5, 1, 0, 0.
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(static_cast<uint32_t>(language) >> (8 * i));
    file->Write(bytes, sizeof bytes);
    file->Close();
}

// The language index of the table serving the code, or -1.
int32_t language_of_code(const TxLocalizationManager& manager, int32_t code)
{
    // Goes from code to table position to table id; the position must not be returned, since it
    // need not equal the id.
    int32_t table = manager.FindLanguage(code);
    if (table < 0) return -1;
    TxPointer<TxLanguageTable> found = manager.GetLanguageTable(table);
    return found ? found->GetId() : -1;
}

}  // namespace

void language_settings_load(int32_t readFile)
{
    TxLocalizationManager* manager = TxLocalizationManager::Instance();
    if (manager == nullptr) return;
    int32_t saved = 0;
    // With readFile 0 the file is not touched at all: it counts as missing, which also rules out
    // the rewrite at the end.
    const SavedLanguage file = readFile != 0 ? read_saved_language(saved) : SavedLanguage::Missing;
    if (file == SavedLanguage::Read) {
        manager->SetLanguage(saved);
        switch_fonts(saved);
        return;
    }
    int32_t code = GetSystemLanguage();
    int32_t language = language_of_code(*manager, code == 0 ? qwv2::progress::kEnglish : code);
    // Finding a table is not enough: the code the system gave must also be on the supported list,
    // or the fallback is used.
    const bool system = language >= 0 && is_supported(code);
    manager->SetLanguage(system ? language : kFallbackLanguage);
    if (system && readFile != 0) switch_fonts(language);
    // The damage notice is reached only for a damaged file, and the new index is written only if
    // that call returns true. A missing file is not created here.
    if (file == SavedLanguage::Damaged && settings_file_damaged(qwv2::progress::kLanguageFile))
        write_saved_language(system ? language : kFallbackLanguage);
}

gml::GMLValue* language_get(gml::GMLValue* result)
{
    TxLocalizationManager* manager = TxLocalizationManager::Instance();
    return gml::value_init_real(result, manager ? manager->GetCurrentLanguage() : 0.0);
}

gml::GMLValue* language_set(gml::GMLValue* result, const gml::GMLValue* index)
{
    int32_t language = gml::arg_int(index);
    if (TxLocalizationManager* manager = TxLocalizationManager::Instance()) manager->SetLanguage(language);
    // The file and the fonts are updated even when there is no manager, so the choice can still be
    // read back later.
    write_saved_language(language);
    switch_fonts(language);
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* language_list(gml::GMLValue* result, gml::GMLValue* names, gml::GMLValue* current, gml::GMLValue* count,
                             gml::GMLValue* indexes)
{
    TxLocalizationManager* manager = TxLocalizationManager::Instance();
    int32_t offered = 0;
    if (manager != nullptr) {
        for (uint32_t table = 0; table < manager->GetLanguageCount(); ++table) {
            TxPointer<TxLanguageTable> language = manager->GetLanguageTable(static_cast<int32_t>(table));
            // Skipped tables leave no gaps, because the offered count grows only for a listed one.
            // If the second of three tables is unsupported, the third lands at position 1 in both
            // arrays, so names and indexes stay in step.
            if (!language || !is_supported(language->GetCode())) continue;
            if (names)
                gml::value_set_string(gml::value_element(names, static_cast<uint32_t>(offered)), language->GetName());
            if (indexes)
                gml::value_set_real(gml::value_element(indexes, static_cast<uint32_t>(offered)), language->GetId());
            ++offered;
        }
    }
    if (count) gml::value_set_real(gml::value_element(count, 0), offered);

    // The position of a language index among the offered ones, 0 when absent.
    auto position_of = [&](int32_t language) {
        // Searches the index array just filled for the caller; when the caller passed none, the
        // position is 0.
        for (int32_t i = 0; i < offered && indexes; ++i)
            if (gml::value_number(gml::value_element_get(indexes, static_cast<uint32_t>(i))) == language) return i;
        return 0;
    };
    int32_t position = 0;
    int32_t saved = 0;
    // A damaged file is treated like a missing one here and is left as it is; setting it aside and
    // rewriting it belong to the start's load.
    if (read_saved_language(saved) == SavedLanguage::Read) {
        position = position_of(saved);
    } else if (manager != nullptr) {
        int32_t language = language_of_code(*manager, GetSystemLanguage());
        position = language >= 0 ? position_of(language) : 0;
    }
    if (current) gml::value_set_real(gml::value_element(current, 0), position);
    return gml::value_init_real(result, 0.0);
}
