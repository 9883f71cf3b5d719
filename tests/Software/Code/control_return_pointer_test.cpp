// The aim cursor when the player gets the controls back, with the game's own
// handlers: while the player cannot aim (a talk, the walk out of the car, a
// choice screen), the controller holds the mouse in the player's facing
// direction, and the mouse follows the pointer's motion from wherever it
// is, so that it would stay off the pointer by as much once the player aims
// again. Held in the prologue's talk, in the dockside lot's arrival and at
// a test play's start (the character select, then the car), the player is
// let go with the pointer resting elsewhere: the cursor drawn in the first
// frame the player aims again lies on the pointer, and follows it onwards.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "Software/Code/DemoEditorRoom.h"
#include "Software/Code/editor/level_editor/LevelEditorPress.h"
#include "Software/Code/editor/tools/TestPlayExport.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/input/TxPCInputManager.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/input/ScreenToRoom.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace control_return_pointer_test {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr int32_t kPrologueRoom = 15;
constexpr int32_t kDocksideLot = 66;
// The editor's level mode and enemy mode, and the character whose play
// opens with the character select and then walks out of the car.
constexpr double kLevelMode = 4;
constexpr double kEnemyMode = 2;
constexpr double kCarCharacter = 0;
// A talk's pages are turned by a click every so many ticks.
constexpr int kTicksPerPage = 20;

class ControlReturnPointer : public demoapp::DemoEditorRoom {
protected:
    static gml::GMLInstance* Player() { return script::first_instance(ObjectId::objPlayerParent); }
    static bool Aims()
    {
        gml::GMLInstance* player = Player();
        return player != nullptr && script::get(player, VariableId::control_enabled) == 1;
    }
    static double W() { return gml::graphics_base_width(); }
    static double H() { return gml::graphics_base_height(); }
    // The pointer at (x, y) of the window, left there.
    static void PointerAt(double x, double y)
    {
        Input()->SetMousePosition(static_cast<float>(x), static_cast<float>(y));
    }

    // Ticks, a click turning a talk's page now and then, until the player
    // is held and then let go again; whether it was.
    bool HeldAndLetGo()
    {
        if (!TickUntil([] { return Player() != nullptr && !Aims(); }, 600)) return false;
        int tick = 0;
        return TickUntil(
            [&] {
                if (++tick % kTicksPerPage == 0) Press(0);
                return Aims();
            },
            3000);
    }
    // The next frame drawn, checked before the step moves the camera: the
    // cursor lies on the pointer at (x, y), and so does the mouse.
    void NextFrameDrawsTheCursorAt(double x, double y, const char* what)
    {
        app_->UpdateServices();
        app_->Frame();
        ASSERT_TRUE(Aims()) << what;
        gml::GMLInstance* controller = script::first_instance(ObjectId::objGameController);
        ASSERT_NE(controller, nullptr) << what;
        const gml::ScreenPoint drawn = gml::room_to_screen({X(controller), Y(controller)}, 0);
        EXPECT_LE(std::abs(drawn.x - x), 1.0) << what << ": the cursor drawn at " << drawn.x << ", " << drawn.y;
        EXPECT_LE(std::abs(drawn.y - y), 1.0) << what << ": the cursor drawn at " << drawn.x << ", " << drawn.y;
        const gml::InputManager& input = gml::InputManager::Get();
        EXPECT_LE(std::abs(input.ScreenMouseX() - x), 1.0) << what << ": the mouse at " << input.ScreenMouseX();
        EXPECT_LE(std::abs(input.ScreenMouseY() - y), 1.0) << what << ": the mouse at " << input.ScreenMouseY();
        app_->Step();
        app_->EndFrame();
    }
    // With the pointer resting away from where the hold keeps the mouse
    // (96 pixels from the screen's centre), the player held and let go:
    // the first frame the player aims draws the cursor on the pointer, and
    // a frame after the pointer moved on, on it again.
    void ExpectTheCursorOnThePointerOnceLetGo()
    {
        const double x = W() * 0.2, y = H() * 0.25;
        PointerAt(x, y);
        Tick();
        ASSERT_TRUE(HeldAndLetGo()) << "the player is held and let go";
        ASSERT_NO_FATAL_FAILURE(NextFrameDrawsTheCursorAt(x, y, "the first frame the player aims"));
        PointerAt(W() * 0.8, H() * 0.7);
        Tick();
        ASSERT_NO_FATAL_FAILURE(NextFrameDrawsTheCursorAt(W() * 0.8, H() * 0.7, "the pointer moved on"));
    }

    // The editor's own press at a point of its room.
    static void PressAt(gml::GMLInstance* editor, double x, double y)
    {
        gml::InputManager::Instance()->SetMouseGlobals(x, y);
        script::set(editor, VariableId::inputCooldown, 0);
        objLevelEditor_LeftPressed(editor, nullptr);
    }
};

TEST_F(ControlReturnPointer, TheStoryRoomsLetThePlayerAimUnderThePointer)
{
    struct Case {
        const char* name;
        int32_t room;
    };
    const Case cases[] = {
        {"the prologue's talk", kPrologueRoom},
        {"the dockside lot's arrival", kDocksideLot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(StartInRoom(c.room));
        ASSERT_NO_FATAL_FAILURE(ExpectTheCursorOnThePointerOnceLetGo());
        Close();
        ASSERT_NO_FATAL_FAILURE(OpenDemo(folder_));
    }
}

// A level of the character whose play opens with the character select: its
// car placed, an enemy to keep the level from being cleared at once, and
// the floor exported as Ctrl+P does.
TEST_F(ControlReturnPointer, ATestPlayLetsThePlayerAimUnderThePointer)
{
    ASSERT_TRUE(StartInRoom(kEditorRoom));
    script::set_global(GlobalSlot::level_character, kCarCharacter);
    gml::GMLInstance* editor = script::first_instance(ObjectId::objLevelEditor);
    ASSERT_NE(editor, nullptr);
    script::set(editor, VariableId::mode, kLevelMode);
    script::set(editor, VariableId::placingVehicle, 1);
    PressAt(editor, 160, 288);
    script::set(editor, VariableId::placingVehicle, 0);
    script::set(editor, VariableId::mode, kEnemyMode);
    PressAt(editor, 600, 224);
    testplay_export(editor);
    const double playRoom = script::get(editor, VariableId::testplay_room);
    ASSERT_TRUE(TickUntil([playRoom] { return Current() == playRoom; }, 1500)) << "the play room";
    ASSERT_NE(script::first_instance(ObjectId::objCharacterSelect), nullptr) << "the play opens with the select";
    ASSERT_NO_FATAL_FAILURE(ExpectTheCursorOnThePointerOnceLetGo());
}

}  // namespace control_return_pointer_test
