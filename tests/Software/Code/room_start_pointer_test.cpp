// The aim cursor at the start of a room, with the game's own handlers: the
// cursor follows the pointer's motion, so a room begun with the mouse left
// elsewhere (window_mouse_set holds it in the player's facing direction
// while the player cannot aim) would keep it off the pointer until the
// pointer went to a screen edge and back. Each room starts with the mouse
// under the pointer: the cursor drawn in the room's first frame lies on it.
#include <gtest/gtest.h>

#include <cmath>

#include "Software/Code/DemoLevel.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/input/TxPCInputManager.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/input/ScreenToRoom.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

namespace script = gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr int32_t kLevelRoom = 179;
// The second demo level, entered from the first.
constexpr int32_t kSecondLevelRoom = 24;

class RoomStartPointer : public demolevel::DemoRoomTest<kLevelRoom> {
protected:
    // The pointer at (x, y) of the window, the mouse following it, then
    // the player held as a cut scene holds it: the pointer, let go, shows
    // where the aim was, and the mouse is left in the player's facing
    // direction.
    void PointerAtWithTheMouseElsewhere(float x, float y)
    {
        Input()->SetMousePosition(x, y);
        Tick();
        gml::GMLInstance* player = script::first_instance(ObjectId::objPlayerParent);
        ASSERT_NE(player, nullptr);
        script::set(player, VariableId::attack_enabled, 0);
        Tick(2);
        ASSERT_FALSE(gml::InputManager::Get().Aiming());
        ASSERT_GT(std::abs(gml::InputManager::Get().ScreenMouseX() - x) +
                      std::abs(gml::InputManager::Get().ScreenMouseY() - y),
                  1.0)
            << "the mouse held elsewhere";
    }
    // The room change and the first frame drawn, then checked before the
    // step moves the camera, then the tick's step.
    void EnterAndCheck(int32_t room, double x, double y, const char* what)
    {
        GoTo(room);
        app_->UpdateServices();
        app_->Frame();
        ASSERT_EQ(Current(), room);
        ExpectCursorOn(x, y, what);
        app_->Step();
        app_->EndFrame();
    }
    // Where the cursor was drawn in the last frame, on the screen.
    static gml::ScreenPoint Cursor()
    {
        gml::GMLInstance* controller = script::first_instance(ObjectId::objGameController);
        if (controller == nullptr) return {-1e9, -1e9};
        return gml::room_to_screen({X(controller), Y(controller)}, 0);
    }
    static double W() { return gml::graphics_base_width(); }
    static double H() { return gml::graphics_base_height(); }
    void ExpectCursorOn(double x, double y, const char* what)
    {
        const gml::ScreenPoint drawn = Cursor();
        EXPECT_LE(std::abs(drawn.x - x), 1.0) << what << ": cursor drawn at " << drawn.x << ", " << drawn.y;
        EXPECT_LE(std::abs(drawn.y - y), 1.0) << what << ": cursor drawn at " << drawn.x << ", " << drawn.y;
        const gml::InputManager& input = gml::InputManager::Get();
        EXPECT_LE(std::abs(input.ScreenMouseX() - x), 1.0) << what;
        EXPECT_LE(std::abs(input.ScreenMouseY() - y), 1.0) << what;
    }
};

TEST_F(RoomStartPointer, TheLevelsFirstFrameDrawsTheCursorUnderThePointerAtEachCorner)
{
    struct Corner {
        const char* name;
        double x, y;
    };
    // The corners of the picture: the view's port is fitted to the screen,
    // and a pointer on a bar beside it aims at the picture's edge.
    const gml::ViewSetup setup = gml::RoomManager::ComputeViewSetup(gml::view_command_of(0), static_cast<int32_t>(W()),
                                                                    static_cast<int32_t>(H()), true);
    const double left = setup.viewport[0], top = setup.viewport[1];
    const double right = left + setup.viewport[2], bottom = top + setup.viewport[3];
    const Corner corners[] = {{"top left", left, top},
                              {"top right", right, top},
                              {"bottom left", left, bottom},
                              {"bottom right", right, bottom}};
    int32_t next = kSecondLevelRoom;
    for (const Corner& corner : corners) {
        ASSERT_NO_FATAL_FAILURE(
            PointerAtWithTheMouseElsewhere(static_cast<float>(corner.x), static_cast<float>(corner.y)));
        EnterAndCheck(next, corner.x, corner.y, corner.name);
        next = next == kSecondLevelRoom ? kLevelRoom : kSecondLevelRoom;
    }
}

TEST_F(RoomStartPointer, ARoomChangeWithThePointerStillKeepsTheCursorOnIt)
{
    const float x = static_cast<float>(W() * 0.25), y = static_cast<float>(H() * 0.75);
    ASSERT_NO_FATAL_FAILURE(PointerAtWithTheMouseElsewhere(x, y));
    EnterAndCheck(kSecondLevelRoom, x, y, "the first frame");
    Tick(10);
    const gml::InputManager& input = gml::InputManager::Get();
    EXPECT_LE(std::abs(input.ScreenMouseX() - x), 1.0) << "ten frames on, the pointer still";
    EXPECT_LE(std::abs(input.ScreenMouseY() - y), 1.0) << "ten frames on, the pointer still";
}

}  // namespace
