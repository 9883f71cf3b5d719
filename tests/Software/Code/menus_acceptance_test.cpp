// The menus in this process, with the game's own handlers, on a small
// description (menus_rooms.json): the main menu's room 0, then the options
// room 301. An SDL virtual pad drives them as a user does: from the main
// menu to the options menu, its ACHIEVEMENTS entry to the achievement list,
// scrolled by a held d-pad, and back to the options menu and the main
// menu; and from the options menu's AUDIO page, where a held d-pad lowers
// the music, to the controls menu, where the attack row takes a pad button,
// with both kept in their files. Every tick runs as the main loop runs it,
// so each screen's input filter answers from the action map.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <string>

#include "Software/Code/MenuRoadApp.h"
#include "Software/Code/base/QWV2ActionMap.h"
#include "engine/files/TxFile.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace menus_acceptance_test {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr int32_t kMenuRoom = 0;
constexpr int32_t kOptionsRoom = 301;
// The options menu's top page lists AUDIO fourth and CONTROLS second; the
// AUDIO page is page 3 and the controls page page 1.
constexpr double kAudioEntry = 3, kControlsEntry = 1;
constexpr double kAudioPage = 3, kControlsPage = 1;
// The controls menu's attack row and its binding slot.
constexpr double kAttackRow = 1;
constexpr int32_t kAttackSlot = 4;

class MenusAcceptance : public demoapp::MenuRoadApp {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Start("menus_rooms.json"));
        Tick();
        ASSERT_EQ(Current(), kMenuRoom);
    }
    static gml::GMLInstance* First(ObjectId object) { return script::first_instance(object); }
    void Tap(SDL_GameControllerButton button, int times = 1)
    {
        for (int i = 0; i < times; ++i) TapButton(pad_, button);
    }
    // Ticks until the screen exists and its opening locks have run out.
    bool OpenOn(ObjectId screen)
    {
        if (!TickUntil([screen] { return First(screen) != nullptr; }, 300)) return false;
        for (int i = 0; i < 12; ++i) Tick();
        return true;
    }

    static double Own(ObjectId object, VariableId variable) { return script::get(First(object), variable); }
    // Moves the options menu's selection to an entry of the page shown.
    void SelectEntry(double entry)
    {
        for (int i = 0; i < 8 && Own(ObjectId::objOptionsMenu, VariableId::selected_item) != entry; ++i)
            Tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
    }
    static std::string ReadFile(const char* path)
    {
        TxPointer<TxFile> file = TxFile::Open(TxString(path), kTxFileRead, true);
        if (!file || !file->IsReady()) return std::string();
        std::string out(static_cast<size_t>(file->GetSize()), '\0');
        if (!out.empty()) out.resize(file->Read(out.data(), static_cast<uint32_t>(out.size())));
        return out;
    }

    padtest::VirtualPad pad_{0x045E, 0x028E};
};

TEST_F(MenusAcceptance, APadGoesFromTheMainMenuToTheAchievementsAndBack)
{
    ASSERT_TRUE(pad_.Ok());
    Tick();
    // The main menu: OPTIONS is two rows below CONTINUE.
    Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    Tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(TickUntilIn(kOptionsRoom, 600));
    ASSERT_TRUE(OpenOn(ObjectId::objOptionsMenu));

    // ACHIEVEMENTS: 29 rows, the held ones lit; a held d-pad scrolls.
    for (uint32_t n : {1u, 5u, 13u})
        gml::value_set_real(gml::value_element(script::global(GlobalSlot::achievement_flags), n), 1);
    // ACHIEVEMENTS is the sixth entry of the top page.
    Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN, 5);
    EXPECT_EQ(script::get(First(ObjectId::objOptionsMenu), VariableId::selected_item), 5);
    Tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(OpenOn(ObjectId::objAchievementsMenu));
    gml::GMLInstance* list = First(ObjectId::objAchievementsMenu);
    EXPECT_LT(script::get(list, VariableId::intro_flash), 1) << "the entry flash plays";
    EXPECT_EQ(script::get(list, VariableId::intro_fade), 0) << "opened from the options menu: no fade";
    gml::GMLValue* titles = script::slot(list, VariableId::achievement_titles);
    for (uint32_t n = 0; n < 29; ++n) EXPECT_NE(gml::value_text(gml::value_element_get(titles, n)), nullptr) << n;
    pad_.SetButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    for (int i = 0; i < 35; ++i) Tick();
    pad_.SetButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    Tick();
    EXPECT_EQ(script::get(list, VariableId::top_row), 6) << "one row at the press, five after the wait";
    EXPECT_EQ(script::get(list, VariableId::down_hold_steps), 0) << "let go";

    // B hands back to the options menu, and B there fades to the main menu.
    Tap(SDL_CONTROLLER_BUTTON_B);
    ASSERT_TRUE(OpenOn(ObjectId::objOptionsMenu));
    EXPECT_EQ(First(ObjectId::objAchievementsMenu), nullptr);
    Tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(TickUntilIn(kMenuRoom, 600));
}

TEST_F(MenusAcceptance, APadLowersTheMusicAndBindsTheAttackToAPadButton)
{
    ASSERT_TRUE(pad_.Ok());
    Tick();
    Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    Tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(TickUntilIn(kOptionsRoom, 600));
    ASSERT_TRUE(OpenOn(ObjectId::objOptionsMenu));

    // AUDIO: a held d-pad lowers MUSIC VOLUME; leaving the page saves it.
    Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN, 3);
    ASSERT_EQ(Own(ObjectId::objOptionsMenu, VariableId::selected_item), kAudioEntry);
    Tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(Own(ObjectId::objOptionsMenu, VariableId::page), kAudioPage);
    const double before = script::global_number(GlobalSlot::music_volume);
    pad_.SetButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    for (int i = 0; i < 40; ++i) Tick();
    pad_.SetButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    Tick();
    const double lowered = script::global_number(GlobalSlot::music_volume);
    EXPECT_LT(lowered, before - 0.05) << "the held d-pad kept lowering it";
    EXPECT_GE(lowered, 0);
    Tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(Own(ObjectId::objOptionsMenu, VariableId::page), 0);
    const std::string volume = ReadFile("savedata:/volume.dat");
    ASSERT_GE(volume.size(), 5u) << "saved as the page is left";
    EXPECT_NEAR(static_cast<uint8_t>(volume[4]), lowered * 100, 1);

    // CONTROLS, CONTROL SCHEME: the controls menu.
    SelectEntry(kControlsEntry);
    ASSERT_EQ(Own(ObjectId::objOptionsMenu, VariableId::selected_item), kControlsEntry);
    Tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(Own(ObjectId::objOptionsMenu, VariableId::page), kControlsPage);
    Tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(OpenOn(ObjectId::objControlsMenu));

    // A takes the character, the d-pad the attack row, A asks for a
    // control and the pad's X becomes the attack's pad binding.
    Tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(Own(ObjectId::objControlsMenu, VariableId::menu_state), 1);
    Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_EQ(Own(ObjectId::objControlsMenu, VariableId::selected), kAttackRow);
    Tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(Own(ObjectId::objControlsMenu, VariableId::menu_state), 2) << "waiting for the control";
    for (int i = 0; i < 4; ++i) Tick();
    Tap(SDL_CONTROLLER_BUTTON_X);
    for (int i = 0; i < 4; ++i) Tick();
    QWV2ActionMap& map = *QWV2ActionMap::Instance();
    EXPECT_EQ(Own(ObjectId::objControlsMenu, VariableId::menu_state), 1) << "back on the rows";
    const int32_t bound = map.GetSlotPad(kAttackSlot);
    EXPECT_EQ(bound, map.GetLastPadControl()) << "the button pressed";

    // B twice: the character choice, then the options menu on its controls
    // page, with the bindings in the file.
    Tap(SDL_CONTROLLER_BUTTON_B);
    Tap(SDL_CONTROLLER_BUTTON_B);
    ASSERT_TRUE(OpenOn(ObjectId::objOptionsMenu));
    EXPECT_EQ(First(ObjectId::objControlsMenu), nullptr);
    EXPECT_EQ(Own(ObjectId::objOptionsMenu, VariableId::page), kControlsPage);
    ASSERT_TRUE(TxFile::Exists(TxString("config:controls.dat")));
    map.ResetToDefaults();
    EXPECT_NE(map.GetSlotPad(kAttackSlot), bound) << "the default differs";
    map.LoadBindings();
    EXPECT_EQ(map.GetSlotPad(kAttackSlot), bound);

    Tap(SDL_CONTROLLER_BUTTON_B);
    Tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(TickUntilIn(kMenuRoom, 600));
}

}  // namespace menus_acceptance_test
