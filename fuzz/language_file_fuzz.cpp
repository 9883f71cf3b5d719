// The language setting ("savedata:language.dat", one little-endian int32)
// in a save-data store of its own, with the tables English (id 0), Italiano
// (1, a language the options do not offer), Francais (2) and Deutsch (5),
// and a French system. The input is the file's bytes. Whatever they hold:
//   - a file of at least 4 bytes naming a language of a table (or 1, the
//     start's own fallback) selects it, with the international fonts above
//     1, and the file stays as it is; the options list shows its position;
//   - any other file is set aside byte for byte as language.dat.damaged and
//     written again with the system's language, which is selected;
//   - the language selected, saved and read again gives the same language.
#include "SaveStoreWorld.h"
#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/files/LanguageSettings.h"
#include "engine/files/TxMemoryStream.h"
#include "engine/services/localization/TxLocalizationManager.h"
#include "runekiln/lib/resources/FontManager.h"
#include "runekiln/lib/script/ScriptAccess.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using fuzzsupport::le32;

const char* const kFile = "savedata:language.dat";
const char* const kKept = "savedata:language.dat.damaged";
constexpr int32_t kFrench = 2;

struct Table {
    int32_t id;
    const char* name;
    int32_t code;
    int32_t offeredAt;  // its place in the options list, -1 when not offered
};
constexpr Table kTables[] = {{0, "English", 2, 0}, {1, "Italiano", 4, -1}, {2, "Francais", 3, 1}, {5, "Deutsch", 5, 2}};

struct World {
    World()
    {
        setenv("LC_ALL", "fr_FR.UTF-8", 1);
        TxLocalizationManager::Create();
        gml::FontManager::Create();
        std::string file = le32(static_cast<int32_t>(std::size(kTables)));
        for (const Table& table : kTables) {
            const std::string name(table.name);
            file +=
                le32(table.id) + le32(static_cast<int32_t>(name.size())) + name + le32(table.code) + le32(0) + le32(0);
        }
        tables.assign(file.begin(), file.end());
        FUZZ_CHECK(TxLocalizationManager::Instance()->Load(
            TxPointer<TxStream>(new TxMemoryStream(tables.data(), tables.size(), false))));
    }
    fuzzsupport::SaveStoreWorld store;
    std::vector<uint8_t> tables;
};

int32_t current() { return TxLocalizationManager::Instance()->GetCurrentLanguage(); }

// The language the file names when the start may take it, else -1.
int32_t usable_language(const std::string& input)
{
    if (input.size() < 4) return -1;
    const int32_t language = fuzzsupport::le32_at(input, 0);
    for (const Table& table : kTables)
        if (table.id == language) return language;
    return -1;
}

// The options list's position of the saved language.
int32_t listed_position()
{
    gml::script::Value result, names, position, count, indexes;
    language_list(result.get(), names.get(), position.get(), count.get(), indexes.get());
    FUZZ_CHECK(gml::value_number(gml::value_element_get(count.get(), 0)) == 3);
    return static_cast<int32_t>(gml::value_number(gml::value_element_get(position.get(), 0)));
}

void start_with(int32_t before)
{
    TxLocalizationManager::Instance()->SetLanguage(before);
    gml::FontManager::Instance()->SetInternational(false);
    language_settings_load(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static World world;
    const std::string input(reinterpret_cast<const char*>(data), size);
    fuzzsupport::store_remove(kKept);
    fuzzsupport::store_write(kFile, input);

    start_with(size > 0 ? data[0] % 7 : 0);
    const int32_t language = usable_language(input);
    const int32_t selected = language >= 0 ? language : kFrench;
    FUZZ_CHECK(current() == selected);
    FUZZ_CHECK(gml::FontManager::Instance()->IsInternational() == (selected > 1));
    if (language >= 0) {
        FUZZ_CHECK(fuzzsupport::store_read(kFile) == input);
        FUZZ_CHECK(!fuzzsupport::store_read(kKept));
        int32_t listed = 0;
        for (const Table& table : kTables)
            if (table.id == language && table.offeredAt >= 0) listed = table.offeredAt;
        FUZZ_CHECK(listed_position() == listed);
    } else {
        FUZZ_CHECK(fuzzsupport::store_read(kKept) == input);
        FUZZ_CHECK(fuzzsupport::store_read(kFile) == le32(kFrench));
        fuzzsupport::store_remove(kKept);
    }

    // Saved and read again: the same language, and the file holds it alone.
    gml::script::Value result, index(selected);
    language_set(result.get(), index.get());
    FUZZ_CHECK(fuzzsupport::store_read(kFile) == le32(selected));
    start_with(selected == 0 ? 5 : 0);
    FUZZ_CHECK(current() == selected);
    FUZZ_CHECK(!fuzzsupport::store_read(kKept));
    return 0;
}
