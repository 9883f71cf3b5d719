// The camera scripts on view 0: easing toward a point, the tilt and the
// hard-mode half turn (taken back in the upright rooms), centring, and the
// rooms whose camera the player's room start leaves alone.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/LevelRoom.h"
#include "Software/Code/kit/camera/CameraScripts.h"
#include "runekiln/lib/builtins/MathBuiltins.h"

namespace choicetest {
namespace {

class CameraScriptsTest : public LevelRoom {
protected:
    void Follow(double x, double y)
    {
        Value vx(x), vy(y), result;
        camera_follow_point(result.out(), self_.get(), self_.get(), vx.get(), vy.get());
    }
    void Centre(double x, double y)
    {
        Value vx(x), vy(y), result;
        camera_centre_on_point(result.out(), self_.get(), self_.get(), vx.get(), vy.get());
    }
    void PlaceCaller(double x, double y)
    {
        SetBuiltin(self_.get(), gml::kVarX, x);
        SetBuiltin(self_.get(), gml::kVarY, y);
    }
};

// The view is 640 x 480 at (0, 0), so its centre is (320, 240); the room is
// 1280 x 960, so its centre is (640, 480).
TEST_F(CameraScriptsTest, FollowingClosesFivePercentOfTheDistanceEachStep)
{
    PlaceCaller(640, 480);
    Follow(1320, 240);  // 1000 pixels right of the view's centre
    EXPECT_NEAR(View(gml::kViewXView), 50.0, 1e-9);
    EXPECT_NEAR(View(gml::kViewYView), 0.0, 1e-9);
    EXPECT_NEAR(VariableNumber(self_.get(), VariableId::camera_step), 50.0, 1e-9);
    EXPECT_NEAR(VariableNumber(self_.get(), VariableId::camera_step_direction), 0.0, 1e-9);
    Follow(1320, 240);
    EXPECT_NEAR(View(gml::kViewXView), 97.5, 1e-9) << "the second step covers 47.5";
    EXPECT_NEAR(View(gml::kViewWView), 640.0, 0.0) << "the size is never written";
}

TEST_F(CameraScriptsTest, FollowingTheViewCentreMovesNothingButStillSetsTheAngle)
{
    SetView(0, 0, 640, 480, 33.0);
    PlaceCaller(640, 480);  // at the room's centre: no tilt
    Follow(320, 240);
    EXPECT_EQ(View(gml::kViewXView), 0.0);
    EXPECT_EQ(View(gml::kViewYView), 0.0);
    EXPECT_EQ(VariableNumber(self_.get(), VariableId::camera_step), 0.0);
    EXPECT_NEAR(View(gml::kViewAngle), 0.0, 1e-9) << "the angle is recomputed, not kept";
}

struct TiltCase {
    const char* name;
    double hardMode;
    RoomId room;
    double callerX, callerY;  // the room's centre is (640, 480)
    double pointX, pointY;
    double angle;
};

// The tilt is -sin(2 x direction) x distance / 160 degrees: nothing along
// the axes, largest on the diagonals, its sign changing each quarter.
const TiltCase kTiltCases[] = {
    {"straight right: no tilt", 0, RoomId(2), 0, 480, 1280, 480, 0.0},
    {"straight above: no tilt", 0, RoomId(2), 0, 480, 640, 0, 0.0},
    {"caller at the room centre: no tilt", 0, RoomId(2), 640, 480, 1000, 100, 0.0},
    {"first diagonal, 320 px away: -2", 0, RoomId(2), 320, 480, 1000, 120, -2.0},
    {"second diagonal, 320 px away: +2", 0, RoomId(2), 320, 480, 280, 120, 2.0},
    {"hard mode: half turn plus the tilt", 1, RoomId(2), 320, 480, 1000, 120, 178.0},
    {"hard mode in an upright room: the bare tilt", 1, RoomId::room_212, 320, 480, 1000, 120, -2.0},
    {"hard mode in the last upright room", 1, RoomId::rmCreditsRoom, 640, 480, 1000, 120, 0.0},
    {"normal mode in an upright room", 0, RoomId::room_93, 320, 480, 1000, 120, -2.0},
};

TEST_F(CameraScriptsTest, TheTiltAndTheHalfTurnFollowTheRoomAndTheMode)
{
    for (const TiltCase& c : kTiltCases) {
        SCOPED_TRACE(c.name);
        SetGlobal(GlobalSlot::hard_mode, c.hardMode);
        EnterRoom(c.room);
        SetView(0, 0, 640, 480, 45.0);
        PlaceCaller(c.callerX, c.callerY);
        Follow(c.pointX, c.pointY);
        // The table's sine is exact to about 1e-3 degree here.
        EXPECT_NEAR(View(gml::kViewAngle), c.angle, 2e-3);
        EXPECT_NEAR(VariableNumber(self_.get(), VariableId::camera_tilt_distance),
                    gml::point_distance(c.callerX, c.callerY, 640, 480), 1e-9);
        EXPECT_NEAR(VariableNumber(self_.get(), VariableId::camera_tilt_direction),
                    gml::point_direction(640, 480, c.pointX, c.pointY), 1e-9);
    }
}

struct CentreCase {
    const char* name;
    double hardMode;
    RoomId room;
    double angleBefore;
    double angle;
};

const CentreCase kCentreCases[] = {
    {"normal mode keeps an earlier tilt", 0, RoomId(2), -1.25, -1.25},
    {"hard mode turns the picture", 1, RoomId(2), -1.25, 180.0},
    {"hard mode in an upright room", 1, RoomId::room_212, -1.25, 0.0},
    {"normal mode in an upright room", 0, RoomId::room_213, 7.0, 7.0},
    {"a hard mode of 2 is not hard mode 1", 2, RoomId(2), 7.0, 7.0},
};

TEST_F(CameraScriptsTest, CentringPlacesTheViewAndSetsOnlyTheHardModeAngle)
{
    for (const CentreCase& c : kCentreCases) {
        SCOPED_TRACE(c.name);
        SetGlobal(GlobalSlot::hard_mode, c.hardMode);
        EnterRoom(c.room);
        SetView(5, 5, 640, 480, c.angleBefore);
        Centre(1000, 700);
        EXPECT_EQ(View(gml::kViewXView), 680.0);
        EXPECT_EQ(View(gml::kViewYView), 460.0);
        EXPECT_NEAR(View(gml::kViewAngle), c.angle, 1e-12);
    }
}

// The room's limits come last: what the camera script set is what the
// room's row leaves.
TEST_F(CameraScriptsTest, TheRoomsLimitsApplyAfterTheCameraMoved)
{
    SetGlobal(GlobalSlot::hard_mode, 1);
    EnterRoom(RoomId::room_98);
    SetView(5, 5, 640, 480, 0);
    Centre(1000, 700);
    EXPECT_EQ(View(gml::kViewXView), 0.0);
    EXPECT_EQ(View(gml::kViewYView), 0.0);
    EXPECT_EQ(View(gml::kViewAngle), 180.0);

    SetGlobal(GlobalSlot::hard_mode, 0);
    EnterRoom(RoomId::room_95);
    SetView(0, 0, 640, 480, 0);
    PlaceCaller(640, 480);
    Follow(0, 240);
    EXPECT_EQ(View(gml::kViewXView), 34.0) << "room 95 keeps the view's left edge at 34";
}

TEST_F(CameraScriptsTest, TenRoomsLeaveTheCameraAtRoomStart)
{
    const struct {
        RoomId room;
        double centres;
    } kCases[] = {
        {RoomId::rmNewGameChosenRoom, 0},
        {RoomId::room_281, 1},
        {RoomId::room_190, 0},
        {RoomId::room_20, 0},
        {RoomId::room_87, 0},
        {RoomId::rmNoPauseE, 0},
        {RoomId::room_264, 1},
        {RoomId(2), 1},
    };
    for (const auto& c : kCases) {
        EnterRoom(c.room);
        Value result;
        room_centres_camera(result.out(), self_.get(), self_.get());
        EXPECT_EQ(result.Number(), c.centres) << "room " << ToIndex(c.room);
    }
}

}  // namespace
}  // namespace choicetest
