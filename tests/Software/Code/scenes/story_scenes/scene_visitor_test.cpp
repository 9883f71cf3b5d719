// The scene visitor through the real update phases: 120 steps beyond the
// right edge, the gesture of one play and eight loops, the walk to the
// listener, the eleven dialogue parts with the listener's frames, the
// flashes with one sound each and the controller's flash, the walk back
// down and off the left edge, and the request repeated every step; a room
// without waypoint, listener, flash overlay or level controller is no
// fault.
#include <gtest/gtest.h>

#include "tests/support/SceneRoom.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/object/InstanceBuiltins.h"

namespace qwv2 {
SubsystemTables story_scenes_registrations();
}  // namespace qwv2

namespace scene_visitor_test {

using namespace exitworld;

constexpr qwv2::SubsystemTablesFunction kVisitorSubsystems[] = {&qwv2::story_scenes_registrations};
constexpr double kVisitorWidth = 480;
constexpr double kVisitorY = 200;

class SceneVisitor : public SceneRoom {
protected:
    SceneVisitor() : SceneRoom(kVisitorSubsystems) {}

    void SetUp() override
    {
        SceneRoom::SetUp();
        if (HasFatalFailure()) return;
        gml::value_set_real(&gml::room_width_global(), kVisitorWidth);
    }
    static gml::GMLInstance* Still(ObjectId object, double x, double y)
    {
        gml::GMLInstance* instance = Put(object, x, y);
        gml::script::set(instance, Builtin::image_speed, 0);
        gml::script::set(instance, Builtin::image_index, 0);
        return instance;
    }
    static gml::GMLInstance* Visitor()
    {
        gml::GMLInstance* v = Put(ObjectId::objRunSceneController, 0, kVisitorY);
        gml::script::set(v, Builtin::sprite_index, ToIndex(SpriteId::sprite_1662));
        return v;
    }
    static double State(gml::GMLInstance* v) { return Var(v, VariableId::scene_state); }
    static gml::GMLInstance* Dialogue() { return gml::script::first_instance(ObjectId::objDialogueController); }
    // Steps, ending each dialogue as it comes, until the state is reached;
    // the dialogues seen.
    static int RunUntil(gml::GMLInstance* v, double state, int limit = 5000)
    {
        int dialogues = 0;
        for (int step = 0; step < limit && State(v) < state; ++step) {
            UpdateStep();
            if (Dialogue() != nullptr) {
                ++dialogues;
                gml::instance_destroy(Dialogue());
            }
        }
        return dialogues;
    }
};

TEST_F(SceneVisitor, TheVisitorWaits120StepsBeyondTheRightEdge)
{
    Still(ObjectId::objVisitorWaypoint, 300, kVisitorY);
    gml::GMLInstance* v = Visitor();
    EXPECT_EQ(X(v), kVisitorWidth + 32);
    EXPECT_EQ(gml::script::get(v, Builtin::image_angle), 180);
    EXPECT_EQ(Var(v, VariableId::home_y), kVisitorY);
    for (int step = 0; step < 120; ++step) UpdateStep();
    EXPECT_EQ(X(v), kVisitorWidth + 32);
    UpdateStep();
    EXPECT_EQ(X(v), kVisitorWidth + 31);
}

// The gesture: frames 0 to 4.25 once, eight loops from 3, and the ninth
// reach of 4.25 moves on to state 2.
TEST_F(SceneVisitor, TheGesturePlaysOnceThenLoopsEightTimes)
{
    Still(ObjectId::objVisitorWaypoint, 300, kVisitorY);
    gml::GMLInstance* v = Visitor();
    SetVar(v, VariableId::timer, 0);
    SetVar(v, VariableId::scene_state, 1);
    int steps = 0;
    while (State(v) == 1 && steps < 1000) {
        UpdateStep();
        ++steps;
    }
    EXPECT_EQ(gml::script::get(v, Builtin::sprite_index), ToIndex(SpriteId::sprite_1659));
    EXPECT_EQ(State(v), 2);
    // 43 steps to 4.3 (0.1 a step from 0), then eight loops of 13 steps
    // (3 to 4.3), the ninth reach ending the state.
    EXPECT_GE(steps, 43 + 8 * 13);
    EXPECT_LE(steps, 44 + 8 * 14);
    EXPECT_EQ(Var(v, VariableId::loop_count), 0);
}

// The whole scene: eleven dialogue parts, the listener raised to frame 2
// and set to 1, two flashes on the overlay, the controller's flash, the
// walk back to its height and off the left edge, and the change to room 5
// with "\Dash.mp3", asked every step.
TEST_F(SceneVisitor, TheSceneRunsFromTheRightEdgeToTheLeftEdge)
{
    Still(ObjectId::objVisitorWaypoint, 300, kVisitorY);
    gml::GMLInstance* listener = Still(ObjectId::objCameraPinnedSceneDouble, 150, kVisitorY - 40);
    gml::GMLInstance* overlay = Still(ObjectId::objMaroonBackdrop, 0, 0);
    gml::GMLInstance* v = Visitor();
    EXPECT_EQ(RunUntil(v, 3), 0);
    EXPECT_EQ(X(v), 150 + 24);
    EXPECT_LT(Y(v), kVisitorY);
    EXPECT_EQ(RunUntil(v, 6), 2) << "parts 0 and 1, the second when the listener reached frame 2";
    EXPECT_NEAR(gml::script::get(listener, Builtin::image_index), 2, 0.1);
    int flashes = 0;
    int dialogues = 2;
    while (State(v) < 16) {
        SetVar(overlay, VariableId::screen_flash, 0);
        dialogues += RunUntil(v, State(v) + 1);
        flashes += Var(overlay, VariableId::screen_flash) == 1 ? 1 : 0;
    }
    EXPECT_EQ(dialogues + RunUntil(v, 17, 1), 11);
    EXPECT_EQ(flashes, 2);
    // The level controller's own flash, the one its draw shows and lowers.
    EXPECT_EQ(Get(VariableId::white_flash), 1);
    EXPECT_EQ(Y(v), kVisitorY);
    gml::script::set(controller_, VariableId::fade_mode, 0);
    for (int step = 0; step < 1000 && Get(VariableId::fade_mode) == 0; ++step)
        Fire(v, gml::kEventStep, gml::kStepNormal);
    EXPECT_LE(X(v), -32);
    EXPECT_EQ(Get(VariableId::room_change_target), ToIndex(RoomId::room_5));
    EXPECT_EQ(Get(GlobalSlot::next_scene_room), ToIndex(RoomId::room_122));
    EXPECT_NE(Track().find("Dash.mp3"), std::string::npos);
    const double fade = Get(VariableId::fade_angle);
    Set(GlobalSlot::view_turn_mode, 1);
    Fire(v, gml::kEventStep, gml::kStepNormal);
    EXPECT_EQ(Get(VariableId::fade_angle), fade + 12.5) << "asked again every step";
    EXPECT_EQ(Get(GlobalSlot::next_scene_room), ToIndex(RoomId::room_352));
    Set(GlobalSlot::view_turn_mode, 0);
}

// Without its waypoint, listener, overlay or level controller the visitor
// still plays its scene to the left edge and writes nowhere else.
TEST_F(SceneVisitor, MissingPartnersAreNoFault)
{
    gml::instance_destroy(controller_);
    gml::GMLInstance* bystander = Still(ObjectId::objSceneMarker, 10, 10);
    gml::GMLInstance* v = Visitor();
    EXPECT_EQ(RunUntil(v, 16), 11);
    for (int step = 0; step < 800; ++step) UpdateStep();
    EXPECT_LE(X(v), -32);
    EXPECT_EQ(gml::script::get(bystander, Builtin::image_index), 0);
    EXPECT_EQ(Var(bystander, VariableId::screen_flash), 0);
}

}  // namespace scene_visitor_test
