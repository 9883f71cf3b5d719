// The menus in this process, with the game's own handlers, on a small
// description (menus_rooms.json): the main menu's room 0, then the options
// room 301. An SDL virtual pad drives them as a user does: from the main
// menu to the options menu, its ACHIEVEMENTS entry to the achievement list,
// scrolled by a held d-pad, and back to the options menu and the main
// menu. Every tick runs as the main loop runs it, so each screen's input
// filter answers from the action map.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "Software/Code/MenuRoadApp.h"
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

}  // namespace menus_acceptance_test
