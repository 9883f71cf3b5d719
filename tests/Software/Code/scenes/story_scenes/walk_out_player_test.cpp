// The walk-out scene through the real update phases: nothing until the
// scene character's state 1, the wait of 60 and the frames to 5 with the
// nearest prop A and the touching props B, the turn to exactly 180 before
// any walking, the walk to x 48, the walk down while turning, the title and
// the faded change to room 5 slowed by 12 a step, and the followers 30
// steps after x 48; a room without its level controller is no fault.
#include <gtest/gtest.h>

#include "tests/support/SceneRoom.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/object/InstanceBuiltins.h"

namespace qwv2 {
SubsystemTables story_scenes_registrations();
}  // namespace qwv2

namespace walk_out_player_test {

using namespace exitworld;

constexpr qwv2::SubsystemTablesFunction kWalkOutSubsystems[] = {&qwv2::story_scenes_registrations};
constexpr double kWalkOutHeight = 360;

class WalkOutScene : public SceneRoom {
protected:
    WalkOutScene() : SceneRoom(kWalkOutSubsystems) {}

    static gml::GMLInstance* Still(ObjectId object, double x, double y)
    {
        gml::GMLInstance* instance = Put(object, x, y);
        gml::script::set(instance, Builtin::image_speed, 0);
        gml::script::set(instance, Builtin::image_index, 3);
        return instance;
    }
    static gml::GMLInstance* Walker(double x = 200, double y = 200)
    {
        gml::GMLInstance* w = Put(ObjectId::objWalkOutPlayer, x, y);
        gml::script::set(w, Builtin::sprite_index, ToIndex(SpriteId::sprite_3650));
        return w;
    }
    static double State(gml::GMLInstance* w) { return Var(w, VariableId::scene_state); }
    static double Angle(gml::GMLInstance* w) { return gml::script::get(w, Builtin::image_angle); }
    static double Frame(gml::GMLInstance* w) { return gml::script::get(w, Builtin::image_index); }
    static int StepsUntilState(gml::GMLInstance* w, double state, int limit)
    {
        for (int step = 1; step <= limit; ++step) {
            UpdateStep();
            if (State(w) == state) return step;
        }
        return -1;
    }
};

TEST_F(WalkOutScene, StateOneStartsTheFramesAfter60StepsAndMovesTheProps)
{
    gml::GMLInstance* near = Still(ObjectId::objWalkOutPropA, 220, 200);
    gml::GMLInstance* far = Still(ObjectId::objWalkOutPropA, 500, 300);
    gml::GMLInstance* touching = Still(ObjectId::objWalkOutPropB, 205, 200);
    gml::GMLInstance* apart = Still(ObjectId::objWalkOutPropB, 400, 100);
    gml::GMLInstance* w = Walker();
    Set(GlobalSlot::camera_left, 5);
    for (int step = 0; step < 30; ++step) UpdateStep();
    EXPECT_EQ(State(w), 0);
    EXPECT_EQ(Get(GlobalSlot::camera_left), 5) << "the view is not followed in state 0";
    SetVar(w, VariableId::scene_state, 1);
    for (int step = 0; step < 60; ++step) UpdateStep();
    EXPECT_EQ(Frame(w), 0);
    EXPECT_EQ(Frame(near), 3);
    UpdateStep();
    EXPECT_NEAR(Frame(w), 0.15, 1e-9);
    EXPECT_EQ(Frame(near), 0);
    EXPECT_EQ(Frame(far), 3);
    EXPECT_EQ(gml::script::get(touching, Builtin::direction), 180);
    EXPECT_EQ(gml::script::get(touching, Builtin::speed), 1);
    EXPECT_EQ(gml::script::get(apart, Builtin::speed), 0);
    EXPECT_EQ(StepsUntilState(w, 2, 100), 34) << "33 more frame steps to 5.1, then the switch";
    EXPECT_EQ(gml::script::get(w, Builtin::sprite_index), ToIndex(SpriteId::sprite_3606));
}

// No walking, frames or legs until the angle is exactly 180; then 2 pixels
// a step to x 48; a walker already at x 48 or less goes on at once.
TEST_F(WalkOutScene, TheWalkLeftWaitsForTheTurn)
{
    gml::GMLInstance* w = Walker(100, 200);
    SetVar(w, VariableId::scene_state, 2);
    int turning = 0;
    while (Angle(w) != 180 && turning < 40) {
        UpdateStep();
        ++turning;
        if (Angle(w) != 180) {
            EXPECT_EQ(X(w), 100);
            EXPECT_EQ(Var(w, VariableId::legs_frame), 0);
        }
    }
    EXPECT_EQ(turning, 24);
    EXPECT_EQ(X(w), 100) << "the step that reaches 180 only turns";
    EXPECT_EQ(StepsUntilState(w, 3, 100), 27);
    EXPECT_EQ(X(w), 48);
    gml::GMLInstance* close = Walker(40, 100);
    gml::script::set(close, Builtin::image_angle, 180);
    SetVar(close, VariableId::scene_state, 2);
    Fire(close, gml::kEventStep, gml::kStepNormal);
    EXPECT_EQ(State(close), 3);
    EXPECT_EQ(X(close), 40);
}

// Down 2 pixels a step while turning toward 270, until 32 below the room;
// then the next scene's title and room, and the faded change to room 5,
// slowed by 12 a step. The followers start 30 steps after x 48: right to
// x 48 without turning, then down, stopping 48 below the room.
TEST_F(WalkOutScene, TheWalkDownEndsTheSceneAndTheFollowersWalkOut)
{
    gml::value_set_real(&gml::room_height_global(), kWalkOutHeight);
    gml::GMLInstance* follower = Still(ObjectId::objWalkOutFollower, 20, 300);
    gml::script::set(follower, Builtin::sprite_index, ToIndex(SpriteId::sprite_3650));
    gml::GMLInstance* w = Walker(48, 200);
    gml::script::set(w, Builtin::image_angle, 180);
    SetVar(w, VariableId::scene_state, 2);
    SetVar(w, VariableId::timer, 30);
    UpdateStep();
    ASSERT_EQ(State(w), 3);
    int followerStart = -1;
    for (int step = 1; step <= 200 && State(w) == 3; ++step) {
        UpdateStep();
        if (followerStart < 0 && X(follower) != 20) followerStart = step;
        if (X(follower) < 48) {
            EXPECT_EQ(Angle(follower), 0) << "no turn left of x 48";
        }
    }
    EXPECT_EQ(followerStart, 30) << "the step that reached x 48 counts as the first";
    EXPECT_EQ(gml::script::get(follower, Builtin::sprite_index), ToIndex(SpriteId::sprite_2681));
    EXPECT_EQ(State(w), 4);
    EXPECT_EQ(Y(w), kWalkOutHeight + 32);
    EXPECT_EQ(Text(gml::script::global(GlobalSlot::scene_title)), "RELEASE");
    EXPECT_EQ(Text(gml::script::global(GlobalSlot::scene_number)), "20TH SCENE");
    EXPECT_EQ(Get(VariableId::room_change_target), ToIndex(RoomId::room_5));
    EXPECT_EQ(Get(VariableId::room_change_direct), 1);
    const double fade = Get(VariableId::fade_angle);
    gml::script::set(controller_, VariableId::fade_mode, 0);  // the fade itself is the controller's
    for (int step = 0; step < 300; ++step) Fire(w, gml::kEventStep, gml::kStepNormal);
    EXPECT_EQ(Get(VariableId::fade_angle), fade + 300 * 12);
    EXPECT_EQ(X(follower), 48);
    EXPECT_EQ(Y(follower), kWalkOutHeight + 48);
    EXPECT_EQ(Angle(follower), 270);
}

TEST_F(WalkOutScene, NoLevelControllerIsNoFault)
{
    gml::instance_destroy(controller_);
    gml::GMLInstance* w = Walker(48, 340);
    gml::script::set(w, Builtin::image_angle, 270);
    SetVar(w, VariableId::scene_state, 3);
    for (int step = 0; step < 40; ++step) UpdateStep();
    EXPECT_EQ(State(w), 4);
}

}  // namespace walk_out_player_test
