// The main menu in this process, with the game's own handlers, on a small
// description (main_menu_rooms.json): room 0 with the menu, then the
// continue room 118. Every tick runs as the main loop runs it; keys come
// through the PC input manager as a user presses them, and a pad is an SDL
// virtual pad, so the menu's input filter answers from the action map as
// in the game.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>

#include "Software/Code/MenuRoadApp.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/input/TxPCInputManager.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace main_menu_acceptance_test {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr int32_t kMenuRoom = 0;
constexpr int32_t kContinueRoom = 118;

class MainMenuAcceptance : public demoapp::MenuRoadApp {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Start("main_menu_rooms.json"));
        Tick();
        ASSERT_EQ(Current(), kMenuRoom);
        ASSERT_NE(Menu(), nullptr);
    }

    static TxPCInputManager* Input() { return dynamic_cast<TxPCInputManager*>(TxInputManager::Instance()); }
    static gml::GMLInstance* Menu() { return script::first_instance(ObjectId::objMainMenu); }
    static double Selected() { return script::get(Menu(), VariableId::selected); }

    // A key pressed and released between two updates: one tap.
    void TapKey(SDL_Scancode key)
    {
        Input()->OnSdlKeyDown(key, 0);
        Input()->OnSdlKeyUp(key, 0);
        Tick();
        Tick();
    }
};

// Keys: Down, S, W and Up move the light with wrap, each tap once; Enter
// on CONTINUE fades to the continue room.
TEST_F(MainMenuAcceptance, KeysMoveTheLightAndEnterOnContinueFadesToTheLevelSelect)
{
    ASSERT_NE(Input(), nullptr);
    EXPECT_EQ(Selected(), 1) << "CONTINUE lit";
    struct Step {
        SDL_Scancode key;
        double selected;
    } const steps[] = {{SDL_SCANCODE_DOWN, 2}, {SDL_SCANCODE_S, 3},  {SDL_SCANCODE_S, 0},  {SDL_SCANCODE_W, 3},
                       {SDL_SCANCODE_UP, 2},   {SDL_SCANCODE_UP, 1}, {SDL_SCANCODE_UP, 0}, {SDL_SCANCODE_DOWN, 1}};
    for (const Step& step : steps) {
        TapKey(step.key);
        EXPECT_EQ(Selected(), step.selected) << SDL_GetScancodeName(step.key);
    }
    TapKey(SDL_SCANCODE_RETURN);
    EXPECT_EQ(script::get(Menu(), VariableId::chosen), 1);
    ASSERT_TRUE(TickUntilIn(kContinueRoom, 300));
    EXPECT_EQ(script::global_number(GlobalSlot::target_level), 0);
}

// A left click anywhere chooses the lit row as Enter does.
TEST_F(MainMenuAcceptance, ALeftClickActsAsEnter)
{
    Input()->SetMouseButton(0);
    Tick();
    Input()->ClearMouseButton(0);
    Tick();
    EXPECT_EQ(script::get(Menu(), VariableId::chosen), 1);
    EXPECT_TRUE(TickUntilIn(kContinueRoom, 300));
}

// The same road on a pad: the d-pad moves the light, A chooses.
TEST_F(MainMenuAcceptance, APadDrivesTheMenu)
{
    padtest::VirtualPad pad(0x045E, 0x028E);
    ASSERT_TRUE(pad.Ok());
    Tick();
    TapButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(Selected(), 2);
    TapButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP);
    TapButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP);
    TapButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(Selected(), 3) << "wrapped to the bottom row";
    TapButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    TapButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(Selected(), 1);
    TapButton(pad, SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(Selected(), 1) << "back in the main rows changes nothing";
    TapButton(pad, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(script::get(Menu(), VariableId::chosen), 1);
    EXPECT_TRUE(TickUntilIn(kContinueRoom, 300));
}

}  // namespace main_menu_acceptance_test
