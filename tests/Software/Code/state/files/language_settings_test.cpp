/*
 * Checks how the game's language is chosen, stored and listed, using a localisation file built in
 * memory and a four-byte language.dat under savedata:. The fixture loads four languages before
 * each test. A test then sets the locale and the saved file, calls one of the language functions,
 * and compares the current language, the font manager's international flag and the file. The
 * localisation and font managers are shared singletons, so cases that depend on a starting state
 * reset it first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/ProgressRoom.h"
#include "Software/Code/state/files/LanguageSettings.h"
#include "Software/Code/state/ProgressServices.h"
#include "engine/files/TxMemoryStream.h"
#include "engine/services/localization/TxLocalizationManager.h"
#include "runekiln/lib/resources/FontManager.h"

namespace {

using progresstest::ProgressRoom;

// Packs the value low byte first, whatever the host's byte order: 7 becomes 07 00 00 00. Zero
// bytes are part of the string, so its size is always 4.
std::string Le32(uint32_t value)
{
    std::string out;
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    return out;
}

struct Language {
    int32_t id;
    const char* name;
    int32_t code;
};

// The localisation file with text-less tables of these languages.
std::string LocalisationFile(const std::vector<Language>& languages)
{
    // The count comes first, then one record per language with the name's length ahead of its
    // unterminated bytes. English takes 4 + 4 + 7 + 4 + 4 + 4 = 27 bytes.
    std::string out = Le32(static_cast<uint32_t>(languages.size()));
    for (const Language& language : languages) {
        std::string name(language.name);
        out += Le32(static_cast<uint32_t>(language.id)) + Le32(static_cast<uint32_t>(name.size())) + name +
               Le32(static_cast<uint32_t>(language.code)) + Le32(0) + Le32(0);
    }
    return out;
}

// Both managers are created after the base fixture is up and destroyed in reverse order before it
// goes down. A failed load in SetUp skips the test body, but TearDown still runs.
class LanguageSettingsTest : public ProgressRoom {
protected:
    void SetUp() override
    {
        ProgressRoom::SetUp();
        TxLocalizationManager::Create();
        gml::FontManager::Create();
        std::string bytes =
            LocalisationFile({{0, "English", 2}, {1, "Italiano", 4}, {2, "Francais", 3}, {5, "Deutsch", 5}});
        block_.assign(bytes.begin(), bytes.end());
        ASSERT_TRUE(TxLocalizationManager::Instance()->Load(
            TxPointer<TxStream>(new TxMemoryStream(block_.data(), block_.size(), false))));
    }
    void TearDown() override
    {
        gml::FontManager::Destroy();
        TxLocalizationManager::Destroy();
        ProgressRoom::TearDown();
    }
    static int32_t Current() { return TxLocalizationManager::Instance()->GetCurrentLanguage(); }
    static bool International() { return gml::FontManager::Instance()->IsInternational(); }

    // The stream is given a bare pointer into this block, so the bytes are a member: they outlive
    // SetUp and are still there when TearDown destroys the manager.
    std::vector<uint8_t> block_;
};

struct StartCase {
    const char* what;
    const char* locale;
    // No value means there is no language.dat; an empty string means the file exists with zero
    // bytes, which counts as damaged.
    std::optional<std::string> file;
    int32_t language;
    bool international;
};

TEST_F(LanguageSettingsTest, TheStartPicksTheSavedOrTheSystemLanguage)
{
    // The saved rows keep a French locale to show that the file wins: saved 5 gives 5, not the
    // system's 2. Without a file, both it_IT and C end at language 1.
    const StartCase cases[] = {
        {"unsupported system language", "it_IT.UTF-8", std::nullopt, 1, false},
        {"supported system language", "fr_FR.UTF-8", std::nullopt, 2, true},
        {"unknown system language", "C", std::nullopt, 1, false},
        {"saved 5", "fr_FR", Le32(5), 5, true},
        {"saved 1", "fr_FR", Le32(1), 1, false},
        {"saved 0", "fr_FR", Le32(0), 0, false},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.what);
        filetest::EnvOverride locale("LC_ALL", c.locale);
        // Without this, a file left by an earlier row would decide the language in the rows that
        // need none.
        TxFile::Delete(TxString("savedata:language.dat"));
        if (c.file) Write("language.dat", *c.file);
        gml::FontManager::Instance()->SetInternational(false);
        TxLocalizationManager::Instance()->SetLanguage(0);
        language_settings_load(1);
        EXPECT_EQ(Current(), c.language);
        EXPECT_EQ(International(), c.international);
    }
    // A damaged file counts as missing: its bytes are set aside as
    // language.dat.damaged, the system's language is used and written in its
    // place, and standard error names both.
    const StartCase damaged[] = {
        {"an empty file", "fr_FR", "", 2, true},
        {"a file cut short", "fr_FR", std::string("\x05\0", 2), 2, true},
        {"a language no table has", "fr_FR", Le32(7), 2, true},
        {"a negative language", "it_IT", Le32(0xFFFFFFFEu), 1, false},
        {"random bytes", "C", "\x9c\x3e\x71\xd2", 1, false},
    };
    // Every damaged row holds a file, so the optional is dereferenced without a check.
    for (const StartCase& c : damaged) {
        SCOPED_TRACE(c.what);
        filetest::EnvOverride locale("LC_ALL", c.locale);
        Write("language.dat", *c.file);
        // Copies take the next free name, so one left by the previous row would push this one to
        // language.dat.damaged.2 and change the expected message.
        TxFile::Delete(TxString("savedata:language.dat.damaged"));
        gml::FontManager::Instance()->SetInternational(false);
        TxLocalizationManager::Instance()->SetLanguage(0);
        testing::internal::CaptureStderr();
        language_settings_load(1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "qwv2: the settings file \"savedata:language.dat\" is damaged: its defaults are used and it is "
                  "written again; its bytes are kept in \"language.dat.damaged\"\n");
        EXPECT_EQ(Read("language.dat.damaged"), *c.file);
        EXPECT_EQ(Current(), c.language);
        EXPECT_EQ(International(), c.international);
        EXPECT_EQ(Read("language.dat"), Le32(static_cast<uint32_t>(c.language)));
    }

    // While loading, the fonts stay as they are.
    filetest::EnvOverride locale("LC_ALL", "fr_FR");
    TxFile::Delete(TxString("savedata:language.dat"));
    // The last damaged row left the flag off, and French turns it on when the argument is 1, so a
    // flag still off shows that 0 leaves it alone.
    language_settings_load(0);
    EXPECT_EQ(Current(), 2);
    EXPECT_FALSE(International());
}

// A file of the store damaged again, start after start, is set aside each
// time under the next free name, every earlier copy kept as it was.
TEST_F(LanguageSettingsTest, EachDamageInARowIsKeptUnderANameOfItsOwn)
{
    filetest::EnvOverride locale("LC_ALL", "fr_FR");
    // The length is given for the cut-short bytes because a plain literal would end at the zero
    // byte.
    const std::string damages[] = {"", Le32(7), std::string("\x05\0", 2)};
    const char* const copies[] = {"language.dat.damaged", "language.dat.damaged.2", "language.dat.damaged.3"};
    // Nothing is deleted between rounds: the second finds language.dat.damaged taken and must use
    // the name ending in .2.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(copies[i]);
        Write("language.dat", damages[i]);
        TxLocalizationManager::Instance()->SetLanguage(0);
        testing::internal::CaptureStderr();
        language_settings_load(1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "qwv2: the settings file \"savedata:language.dat\" is damaged: its defaults are used and it is "
                  "written again; its bytes are kept in \"" +
                      std::string(copies[i]) + "\"\n");
        EXPECT_EQ(Current(), 2);
        EXPECT_EQ(Read("language.dat"), Le32(2)) << "the defaults are written again";
    }
    // Compared only after the last round, so that a later start overwriting an earlier copy would
    // show.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Read(copies[i]), damages[i]) << copies[i];
}

TEST_F(LanguageSettingsTest, SettingALanguageSavesItEveryTime)
{
    gml::GMLValue result, index;
    // The fraction is cut off, not rounded: 5.7 must give 5, as 6 has no table. The repeated 1.0
    // sets the language that is already current.
    for (double language : {5.7, 1.0, 1.0}) {
        gml::value_init_real(&index, language);
        language_set(&result, &index);
        int32_t expected = static_cast<int32_t>(language);
        EXPECT_EQ(Current(), expected);
        EXPECT_EQ(Read("language.dat"), Le32(static_cast<uint32_t>(expected)));
        EXPECT_EQ(International(), expected > 1);
        language_get(&result);
        EXPECT_EQ(gml::value_number(&result), expected);
    }
}

struct ListCase {
    const char* what;
    const char* locale;
    std::optional<int32_t> saved;
    // An index into the offered list, not a language id: with ids 0, 2 and 5 offered, saved 5 is
    // at position 2. A language that isn't offered gives 0.
    double position;
};

TEST_F(LanguageSettingsTest, TheListOffersTheSupportedLanguages)
{
    const ListCase cases[] = {
        {"saved language", "C", 5, 2},
        {"saved language nobody offers", "fr_FR", 1, 0},
        {"saved language no table has: the system's", "fr_FR", 7, 1},
        {"system language", "fr_FR", std::nullopt, 1},
        {"unsupported system language", "it_IT", std::nullopt, 0},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        filetest::EnvOverride locale("LC_ALL", c.locale);
        TxFile::Delete(TxString("savedata:language.dat"));
        if (c.saved) Write("language.dat", Le32(static_cast<uint32_t>(*c.saved)));
        gml::GMLValue names, current, count, indexes, result;
        language_list(&result, &names, &current, &count, &indexes);
        // Four tables are loaded but three are offered: Italiano is left out.
        EXPECT_EQ(gml::value_number(&count), 3.0);
        std::vector<std::string> offered;
        std::vector<double> ids;
        for (uint32_t i = 0; i < 3; ++i) {
            TxString* text = gml::value_text(gml::value_element_get(&names, i));
            // A missing text becomes "?", so it fails the comparison below instead of
            // dereferencing null.
            offered.push_back(text ? text->ToStdString() : "?");
            ids.push_back(gml::value_number(gml::value_element_get(&indexes, i)));
        }
        EXPECT_EQ(offered, (std::vector<std::string>{"English", "Francais", "Deutsch"}));
        EXPECT_EQ(ids, (std::vector<double>{0, 2, 5}));
        EXPECT_EQ(gml::value_number(&current), c.position);
        for (gml::GMLValue* value : {&names, &current, &count, &indexes, &result}) gml::value_destroy(value);
    }
}

}  // namespace
