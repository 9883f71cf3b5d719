/*
 * Checks how the system's locale becomes a language code and how the key at the Q position becomes
 * a keyboard layout kind. The locale tests go through the environment variables, which a guard
 * object clears first and restores afterwards, or pass a locale name directly. The keyboard tests
 * swap the probe that reports the key and put the previous one back. Environment and probe belong
 * to the whole process, so a change left in place would reach later tests.
 */
#include "engine/services/localization/TxSystemLanguage.h"
#include "platform/locale/KeyboardLayout.h"
#include "platform/locale/LocaleName.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets the locale variables for one test and restores them afterwards.
class LocaleEnvironment {
public:
    // Clears all three variables, so the machine's own locale cannot influence a test. An empty
    // optional records that a variable was unset, which differs from one set to an empty string.
    LocaleEnvironment()
    {
        for (int i = 0; i < 3; ++i) {
            const char* value = std::getenv(kNames[i]);
            if (value != nullptr) saved_[i] = value;
            unsetenv(kNames[i]);
        }
    }
    // A variable that was unset before is removed again rather than set to an empty string.
    ~LocaleEnvironment()
    {
        for (int i = 0; i < 3; ++i) {
            if (saved_[i]) setenv(kNames[i], saved_[i]->c_str(), 1);
            else unsetenv(kNames[i]);
        }
    }
    void Set(const char* name, const char* value) { setenv(name, value, 1); }

private:
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> saved_[3];
};

struct LocaleCase {
    const char* lang;  // the value of LANG
    int32_t code;
};

class SystemLanguage : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(SystemLanguage, TheLocaleGivesItsLanguageCode)
{
    LocaleEnvironment environment;
    environment.Set("LANG", GetParam().lang);
    EXPECT_EQ(GetSystemLanguage(), GetParam().code) << GetParam().lang;
}

// The first two letters choose the language, and the region matters for English and Portuguese:
// en_GB gives 1 and other English 2, pt_BR gives 9 and pt_PT 8. So "en_gb" gives 2, its region not
// matching GB, while "EN_GB" gives 0, as its language is unknown. Encoding and modifier, as in
// "en_IE.UTF-8@euro", have no effect.
INSTANTIATE_TEST_SUITE_P(
    Locales, SystemLanguage,
    ::testing::Values(LocaleCase{"en_GB.UTF-8", 1}, LocaleCase{"en_US.UTF-8", 2}, LocaleCase{"en", 2},
                      LocaleCase{"en_GB", 1}, LocaleCase{"en_IE.UTF-8@euro", 2}, LocaleCase{"fr_FR.UTF-8", 3},
                      LocaleCase{"fr_CA", 3}, LocaleCase{"it_IT", 4}, LocaleCase{"de_DE.UTF-8", 5},
                      LocaleCase{"de_AT@euro", 5}, LocaleCase{"es_ES", 6}, LocaleCase{"es_MX", 6},
                      LocaleCase{"pt_PT.UTF-8", 8}, LocaleCase{"pt_BR.UTF-8", 9}, LocaleCase{"pl_PL", 10},
                      LocaleCase{"ru_RU.UTF-8", 11}, LocaleCase{"ja_JP.UTF-8", 12}, LocaleCase{"ko_KR", 13},
                      LocaleCase{"zh_CN.UTF-8", 14}, LocaleCase{"zh_TW", 14}, LocaleCase{"fi_FI", 16},
                      LocaleCase{"sv_SE.UTF-8", 17}, LocaleCase{"da_DK", 18}, LocaleCase{"nb_NO.UTF-8", 19},
                      LocaleCase{"nn_NO", 19}, LocaleCase{"no_NO", 19}, LocaleCase{"tr_TR.UTF-8", 20},
                      LocaleCase{"nl_NL", 21}, LocaleCase{"nl_BE", 21},
                      // The codes the table once used in place of ISO ones
                      // name other languages, or none.
                      LocaleCase{"ch_GU", 0}, LocaleCase{"jp_JP", 0}, LocaleCase{"sw_KE", 0}, LocaleCase{"tu", 0},
                      // Case matters; no locale, or the plain C locale,
                      // names no language.
                      LocaleCase{"EN_GB", 0}, LocaleCase{"en_gb", 2}, LocaleCase{"C", 0}, LocaleCase{"C.UTF-8", 0},
                      LocaleCase{"POSIX", 0}, LocaleCase{"", 0}, LocaleCase{"e", 0}, LocaleCase{"uk_UA", 0}));

TEST(SystemLanguageVariables, LcAllThenLcMessagesThenLangDecide)
{
    // Each step sets a stronger variable and leaves the weaker ones in place, so a changed answer
    // shows which one decides.
    LocaleEnvironment environment;
    EXPECT_EQ(GetSystemLanguage(), 0);
    environment.Set("LANG", "de_DE.UTF-8");
    EXPECT_EQ(GetSystemLanguage(), 5);
    environment.Set("LC_MESSAGES", "fr_FR.UTF-8");
    EXPECT_EQ(GetSystemLanguage(), 3);
    environment.Set("LC_ALL", "pt_BR.UTF-8");
    EXPECT_EQ(GetSystemLanguage(), 9);
    // An empty variable counts as unset.
    environment.Set("LC_ALL", "");
    // With LC_ALL empty, LC_MESSAGES decides again, which still holds the French locale.
    EXPECT_EQ(GetSystemLanguage(), 3);
    EXPECT_EQ(platform::UserLocaleName(), "fr-FR");
}

TEST(SystemLanguageNames, TheRegionIsEverythingAfterTheSeparator)
{
    EXPECT_EQ(SystemLanguageFromLocaleName("en-GB"), 1);
    // The region here is "GB-oxendict", which is not "GB", so the general English code comes back.
    EXPECT_EQ(SystemLanguageFromLocaleName("en-GB-oxendict"), 2);
    EXPECT_EQ(SystemLanguageFromLocaleName("pt-BR"), 9);
    // The third character is skipped whatever it is, so "ptxBR" reads as "pt" with region "BR".
    EXPECT_EQ(SystemLanguageFromLocaleName("ptxBR"), 9);
    EXPECT_EQ(SystemLanguageFromLocaleName("pt-"), 8);
    EXPECT_EQ(SystemLanguageFromLocaleName(""), 0);
    // The name takes a hyphen for the underscore and loses the modifier.
    EXPECT_EQ(platform::LocaleNameFromPosix("sr_RS@latin"), "sr-RS");
}

// The probe that stands in for SDL in these tests answers this key.
int32_t g_keyAtQ = 0;
// The probe takes no arguments, so the test passes the key through the global.
int32_t FakeProbe() { return g_keyAtQ; }

TEST(KeyboardLayoutKind, AFrenchLayoutIsOneThatPutsAOnTheQKey)
{
    // The previous probe is kept and put back at the end.
    platform::KeyAtQProbe previous = platform::SetKeyAtQProbe(&FakeProbe);
    const struct {
        int32_t key;
        int32_t kind;
    } cases[] = {{'a', 2}, {'q', 1}, {'A', 1}, {0, 1}};
    // Only a lowercase 'a' gives kind 2. A capital 'A' and 0, the answer when no key is known,
    // both fall to kind 1.
    for (const auto& c : cases) {
        g_keyAtQ = c.key;
        EXPECT_EQ(GetKeyboardLayoutKind(), c.kind) << c.key;
    }
    platform::SetKeyAtQProbe(previous);
}

// The standard probe asks SDL once its video runs; the dummy driver has the
// US layout, whose Q-position key gives 'q'.
TEST(KeyboardLayoutKind, TheStandardProbeReadsSdlsKeymapOnceVideoRuns)
{
    // A null probe selects the standard one, which answers 0 as long as SDL video is not running.
    platform::KeyAtQProbe previous = platform::SetKeyAtQProbe(nullptr);
    EXPECT_EQ(platform::KeyAtQPosition(), 0);
    // The hint has to be set before video starts, since SDL picks its driver then. The dummy
    // driver needs no display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    EXPECT_EQ(platform::KeyAtQPosition(), static_cast<int32_t>(SDLK_q));
    EXPECT_EQ(GetKeyboardLayoutKind(), 1);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
    // With video shut down the probe answers 0 again, so it does not keep the key it read earlier.
    EXPECT_EQ(platform::KeyAtQPosition(), 0);
    platform::SetKeyAtQProbe(previous);
}

}  // namespace
