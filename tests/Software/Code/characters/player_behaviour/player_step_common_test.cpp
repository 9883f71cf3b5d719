// The camera step of the playable characters: the look-ahead targets with
// the mouse and with the pad, control, the half turn and the upright rooms,
// the tilt, the sway and the gunner's margin.
#include <gtest/gtest.h>

#include "Software/Code/characters/player_behaviour/PlayerStepCommon.h"
#include "Software/Code/characters/player_behaviour/PlayerWorld.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "support/ScreenMouse.h"

namespace playertest {
namespace {

// The room is 1280 x 960 (centre 640, 480); view 0 is 640 x 480 at (0, 0),
// so its centre is (320, 240). The screen is 1440 x 768.
constexpr double kScreenW = 1440.0;
constexpr double kScreenH = 768.0;

// Each test runs player_step_common once on a hand-placed character and reads view 0 afterwards.
// The view starts at (0, 0), and the camera covers a tenth of the way to its target in one step,
// so the view's new corner tells which target was chosen.
class StepCommon : public PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        SetRoomSize(1280, 960);
        // Room 2 is the plain case: no row here expects it to cancel or override the half turn, as
        // the rows for rooms 207, 209 and 212 do.
        EnterRoom(RoomId(2));
    }
    // Puts a character with every variable the step reads in these tests. The look reach starts at
    // 1 by 1, the value expected without look, so a larger reach afterwards was written by the
    // step itself.
    GMLInstance* Player(ObjectId object, double x, double y, double facing, double control = 1.0)
    {
        GMLInstance* player = Put(object, x, y);
        SetVar(player, VariableId::face_direction, facing);
        SetVar(player, VariableId::attack_enabled, control);
        SetVar(player, VariableId::look_reach_x, 1.0);
        SetVar(player, VariableId::look_reach_y, 1.0);
        return player;
    }
    // The character is passed as both self and other, and the result is dropped: the tests read
    // the view and the character's variables instead.
    static void StepCamera(GMLInstance* player)
    {
        Value result;
        player_step_common(result.out(), player, player);
    }
    // The mouse at a screen position: the room position under it differs,
    // since view 0 is smaller than the screen.
    static void SetMouse(double x, double y) { screenmouse::Place(x, y); }
    // The view's centre after a step toward the target from (320, 240); the
    // runtime's sine table is exact to about 0.2 % of the step.
    static void ExpectStepToward(double tx, double ty)
    {
        // The tolerance grows with the step: for the target (720, 300) the distance is about
        // 404.5, which allows about 0.08 pixels. The added 1e-9 keeps it above zero when the
        // target is the centre itself.
        const double tolerance = 0.002 * gml::point_distance(320.0, 240.0, tx, ty) * 0.1 + 1e-9;
        // Holds only if the view was at (0, 0) with size 640 x 480 before the step. A target of
        // (424, 300) gives a view at (10.4, 6).
        EXPECT_NEAR(View(gml::kViewXView), (tx - 320.0) * 0.1, tolerance);
        EXPECT_NEAR(View(gml::kViewYView), (ty - 240.0) * 0.1, tolerance);
    }
};

// One mouse position with the target it must give. The targets are written out as numbers, not
// computed by the formula under test.
struct MouseCase {
    const char* name;
    int32_t sprite;
    bool look;
    double mouseX, mouseY;
    double turned;
    RoomId room;
    double tx, ty;  // the target; the player stands at (400, 300) facing 0
};

// The mouse's offset from the screen's centre, as a share of the screen, is applied to the view's
// size. At the right edge that is 720 / 1440 = 0.5, and 0.5 x 640 = 320, so the target is 400 +
// 320 = 720. The scope pose doubles the 320 to reach 1040, the aim pose takes 64 of it to reach
// 464, and the turned view subtracts it to reach 80.
const MouseCase kMouseCases[] = {
    {"no look: 24 pixels ahead", kActorSprite, false, 0, 0, 0, RoomId(2), 424, 300},
    {"look, mouse at the screen's centre: the player", kActorSprite, true, kScreenW / 2, kScreenH / 2, 0, RoomId(2),
     400, 300},
    {"look, mouse at the right edge: half a view right", kActorSprite, true, kScreenW, kScreenH / 2, 0, RoomId(2), 720,
     300},
    {"look with the scope pose: a whole view", sprite_index(SpriteId::sprWeaponSniperRifle), true, kScreenW,
     kScreenH / 2, 0, RoomId(2), 1040, 300},
    {"look with pose 1093: a whole view", sprite_index(SpriteId::sprite_1093), true, kScreenW, kScreenH / 2, 0,
     RoomId(2), 1040, 300},
    {"look with the aim pose: a fifth", sprite_index(SpriteId::sprite_1837), true, kScreenW, kScreenH / 2, 0, RoomId(2),
     464, 300},
    {"look, mouse at the bottom edge", kActorSprite, true, kScreenW / 2, kScreenH, 0, RoomId(2), 400, 540},
    {"turned view: away from the mouse", kActorSprite, true, kScreenW, kScreenH, 1, RoomId(2), 80, 60},
    {"turned view in an upright room: toward it", kActorSprite, true, kScreenW, kScreenH / 2, 1, RoomId::room_212, 720,
     300},
};

TEST_F(StepCommon, TheMouseLookTargetsAheadOrUnderTheMouse)
{
    for (const MouseCase& c : kMouseCases) {
        SCOPED_TRACE(c.name);
        // With the mouse the camera moves whether the character has control or not, so both values
        // must give the same target. The pad differs: see the test for control exactly one.
        for (double control : {1.0, 0.0}) {
            SCOPED_TRACE(control);
            // The step before has moved the view, and ExpectStepToward measures from (0, 0), so
            // every pass puts it back.
            SetView(0, 0, 640, 480);
            EnterRoom(c.room);
            // The global outlives a case, so it is written each time, also when the value is 0.
            script::set_global(GlobalSlot::view_turned, c.turned);
            HoldLook(c.look);
            SetMouse(c.mouseX, c.mouseY);
            GMLInstance* player = Player(ObjectId::objPlayerWithUseKey, 400, 300, 0, control);
            script::set(player, Builtin::sprite_index, c.sprite);
            StepCamera(player);
            ExpectStepToward(c.tx, c.ty);
            EXPECT_EQ(Var(player, VariableId::input_device), 0.0);
            // The look aims from the first player-side instance. A character left over from the
            // last case would become that instance and decide the next target.
            gml::instance_destroy(player);
            gml::InstanceManager::Instance()->FlushDestroyQueue();
        }
    }
}

// The second character runs the step, yet the target is the first one's place. With the mouse at
// the screen's centre there is no offset to add, so the view goes to (-22, -12), and the target is
// stored on the character that ran the step.
TEST_F(StepCommon, TheMouseLookAimsFromTheFirstPlayerSideInstance)
{
    HoldLook();
    SetMouse(kScreenW / 2, kScreenH / 2);
    Player(ObjectId::objPlayerWithUseKey, 100, 120, 0);
    GMLInstance* second = Player(ObjectId::objPlayerWithUseKey, 400, 300, 0);
    StepCamera(second);
    ExpectStepToward(100, 120);
    EXPECT_EQ(Var(second, VariableId::look_target_x), 100.0);
}

// One pad case: the reach the step must store, counted in units of 24 pixels, and the direction it
// must look in.
struct PadCase {
    const char* name;
    ObjectId object;
    int32_t sprite;
    bool look;
    double aimOffset;
    double reachX, reachY;
    double facing;  // the target is reach x 24 along facing - aimOffset
};

// Look widens the reach to 10 by 6, which is 240 by 144 pixels, and the gunner's two scope poses
// to 15 by 9. The aim pose fixes it at 3 by 2 with or without look. Only the aim pose rows have an
// offset other than 0.
const PadCase kPadCases[] = {
    {"no look", ObjectId::objPlayerWithUseKey, kActorSprite, false, 0, 1, 1, 0},
    {"look", ObjectId::objPlayerWithUseKey, kActorSprite, true, 0, 10, 6, 90},
    {"the aim pose, look or not", ObjectId::objPlayerWithUseKey, sprite_index(SpriteId::sprite_1837), true, 30, 3, 2,
     60},
    {"the aim pose without look", ObjectId::objPlayerWithUseKey, sprite_index(SpriteId::sprite_1837), false, -45, 3, 2,
     180},
    {"gunner, no look", ObjectId::objPlayerGunner, kActorSprite, false, 0, 1, 1, 0},
    {"gunner, look", ObjectId::objPlayerGunner, kActorSprite, true, 0, 10, 6, 270},
    {"gunner, look with the scope", ObjectId::objPlayerGunner, sprite_index(SpriteId::sprWeaponSniperRifle), true, 0,
     15, 9, 0},
    {"gunner, look with pose 1093", ObjectId::objPlayerGunner, sprite_index(SpriteId::sprite_1093), true, 0, 15, 9, 0},
};

TEST_F(StepCommon, ThePadLooksAheadAlongTheFacingByTheReach)
{
    SetDevice(QWV2ActionMap::kDeviceGamepad);
    for (const PadCase& c : kPadCases) {
        SCOPED_TRACE(c.name);
        SetView(0, 0, 640, 480);
        HoldLook(c.look);
        // The character faces the expected direction plus the offset, so the step has to subtract
        // the offset again. In the first aim row it faces 90 with an offset of 30, and the target
        // must lie along 60.
        GMLInstance* player = Player(c.object, 640, 480, c.facing + c.aimOffset);
        script::set(player, Builtin::sprite_index, c.sprite);
        SetVar(player, VariableId::aim_offset, c.aimOffset);
        StepCamera(player);
        EXPECT_EQ(Var(player, VariableId::look_reach_x), c.reachX);
        EXPECT_EQ(Var(player, VariableId::look_reach_y), c.reachY);
        // The reach differs by axis, so the target moves on an ellipse. Facing 90 with look gives
        // 6 x 24 = 144 pixels up, since y grows downward: 480 - 144 = 336.
        const double tx = 640 + gml::lengthdir_x(c.reachX * 24, c.facing);
        const double ty = 480 + gml::lengthdir_y(c.reachY * 24, c.facing);
        // The gunner's margin does not bind here: the view stays inside.
        ExpectStepToward(tx, ty);
        // The step records the device it used: 2 for the pad here, 0 for the mouse in the test
        // above.
        EXPECT_EQ(Var(player, VariableId::input_device), 2.0);
        gml::instance_destroy(player);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

TEST_F(StepCommon, ThePadMovesTheCameraOnlyWithControlExactlyOne)
{
    SetDevice(QWV2ActionMap::kDeviceGamepad);
    // None of these is 1, but 2 and 0.5 would pass a test for "not zero", and 2 a test for "at
    // least 1". Only an exact comparison leaves the view alone for all three.
    for (double control : {2.0, 0.5, 0.0}) {
        SCOPED_TRACE(control);
        // The angle 33 is a marker. A tilt computed for this place would overwrite it, so finding
        // it unchanged shows that the whole camera part was skipped.
        SetView(0, 0, 640, 480, 33.0);
        GMLInstance* player = Player(ObjectId::objPlayerWithUseKey, 900, 700, 45, control);
        StepCamera(player);
        EXPECT_EQ(View(gml::kViewXView), 0.0);
        EXPECT_EQ(View(gml::kViewYView), 0.0);
        EXPECT_EQ(View(gml::kViewAngle), 33.0) << "the angle is not recomputed";
        gml::instance_destroy(player);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
    SetView(0, 0, 640, 480, 33.0);
    // The counter-check: the same place and facing do move the view once control is 1, so the
    // zeros above don't come from a target that happens to be the centre.
    StepCamera(Player(ObjectId::objPlayerWithUseKey, 900, 700, 45, 1.0));
    EXPECT_NE(View(gml::kViewXView), 0.0) << "control 1 moves it";
}

TEST_F(StepCommon, OnlyTheGunnerWithThePadKeepsTheCameraInsideTheRoom)
{
    SetDevice(QWV2ActionMap::kDeviceGamepad);
    // The margin is 12 pixels on each side. In the 1280 x 960 room the view's corner may go from
    // 12 to 628 across and from 12 to 468 down.
    struct Case {
        const char* name;
        ObjectId object;
        double viewX, viewY;
        // An end of -1 means that the view is not held. It cannot be mistaken for a real bound, as
        // the lowest of those is 12.
        double endX, endY;
    } cases[] = {
        {"gunner past the right and bottom edges", ObjectId::objPlayerGunner, 700, 500, 1280 - 640 - 12,
         960 - 480 - 12},
        {"gunner past the left and top edges", ObjectId::objPlayerGunner, -50, 5, 12, 12},
        {"another character is not held", ObjectId::objPlayerWithUseKey, -50, 5, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetView(c.viewX, c.viewY, 640, 480);
        // 24 pixels left of the view's centre facing 0: the target is the
        // centre, so only the margin moves the view.
        GMLInstance* player = Player(c.object, c.viewX + 320 - 24, c.viewY + 240, 0);
        StepCamera(player);
        if (c.endX >= 0) {
            // A bound is assigned as it is, so the comparison can be exact. The view that is not
            // held still goes through the step's arithmetic and is compared with a small
            // tolerance.
            EXPECT_EQ(View(gml::kViewXView), c.endX);
            EXPECT_EQ(View(gml::kViewYView), c.endY);
        } else {
            EXPECT_NEAR(View(gml::kViewXView), c.viewX, 1e-9);
            EXPECT_NEAR(View(gml::kViewYView), c.viewY, 1e-9);
        }
        gml::instance_destroy(player);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
    // A room narrower than the view plus 24: the lower bound wins.
    SetRoomSize(650, 960);
    // The upper bound would be 650 - 640 - 12 = -2, below the lower bound of 12. The two
    // contradict each other, and the result of 12 fixes which one has the last word. The character
    // again stands 24 pixels left of the view's centre, 420.
    SetView(100, 100, 640, 480);
    StepCamera(Player(ObjectId::objPlayerGunner, 396, 340, 0));
    EXPECT_EQ(View(gml::kViewXView), 12.0);
}

// One place in the room with the view angle it must give, in degrees.
struct TiltCase {
    const char* name;
    double x, y;
    double turned;
    RoomId room;
    double angle;
};

// The tilted rows stand 160 pixels to the side of the centre and 160 above it; the side decides
// the sign. The turned view adds 180 to the tilt, room 207 leaves that out but keeps the tilt, and
// room 209 drops both.
const TiltCase kTiltCases[] = {
    {"160 left of the centre on its line: no tilt", 480, 480, 0, RoomId(2), 0.0},
    {"at the centre: no tilt", 640, 480, 0, RoomId(2), 0.0},
    {"up and left of the centre: tilted", 480, 320, 0, RoomId(2), std::sqrt(2.0)},
    {"up and right: the other way", 800, 320, 0, RoomId(2), -std::sqrt(2.0)},
    {"turned view: the half turn", 480, 320, 1, RoomId(2), 180 + std::sqrt(2.0)},
    {"turned view in an upright room: none", 480, 320, 1, RoomId::room_207, std::sqrt(2.0)},
    {"turned view in room 209: its row sets the angle to 0", 480, 320, 1, RoomId::rmCreditsRoom, 0.0},
};

TEST_F(StepCommon, TheCameraTiltsByThePlaceInTheRoomAndTurnsWithTheView)
{
    // The angle must not depend on the device, so the whole table runs with the mouse (0) and with
    // the pad (2).
    for (int32_t device : {0, 2}) {
        SetDevice(device);
        for (const TiltCase& c : kTiltCases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(device);
            EnterRoom(c.room);
            script::set_global(GlobalSlot::view_turned, c.turned);
            // No row expects 77, so a step that left the angle alone would fail in each of them,
            // also where the answer is 0.
            SetView(0, 0, 640, 480, 77.0);
            GMLInstance* player = Player(ObjectId::objPlayerWithUseKey, c.x, c.y, 0);
            StepCamera(player);
            // The tolerance leaves room for the runtime's sine table. The distance below is held
            // to 1e-9.
            EXPECT_NEAR(View(gml::kViewAngle), c.angle, 2e-3);
            EXPECT_NEAR(Var(player, VariableId::room_centre_distance), gml::point_distance(c.x, c.y, 640, 480), 1e-9);
            gml::instance_destroy(player);
            gml::InstanceManager::Instance()->FlushDestroyQueue();
        }
    }
}

TEST_F(StepCommon, ASwayingSurfacePullsTheTargetsYOnly)
{
    // The surface stays for both halves of the test, so the second half shows that the pose, not a
    // missing surface, keeps the sway out.
    GMLInstance* surface = Put(ObjectId::objSwayingSurfaceEffect, 0, 0);
    SetVar(surface, VariableId::face_direction, 0.0);  // sway = lengthdir_x(16, 0) = 16
    StepCamera(Player(ObjectId::objPlayerWithUseKey, 400, 300, 0));
    ExpectStepToward(424, 316);

    // Back to the start for ExpectStepToward. The second step must give a view y of (300 - 240) x
    // 0.1 = 6; with the sway it would be 7.6, far outside the tolerance.
    SetView(0, 0, 640, 480);
    SetDevice(QWV2ActionMap::kDeviceGamepad);
    GMLInstance* aiming = Player(ObjectId::objPlayerWithUseKey, 400, 300, 0);
    script::set(aiming, Builtin::sprite_index, sprite_index(SpriteId::sprite_1837));
    StepCamera(aiming);
    SCOPED_TRACE("the aim pose takes no sway");
    ExpectStepToward(400 + 3 * 24, 300);
}

}  // namespace
}  // namespace playertest
