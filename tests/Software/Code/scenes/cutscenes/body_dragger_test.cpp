// The body dragger through its steps: the pick-up where it stands when no
// path was found (sprite 2591 to frame 11, turning toward the body), the
// drag with the body held 30 px toward the player and drops left by every
// body, the end 150 steps into the drag (achievement check, the closing
// toward room 67 with room 286 next, "\Ashfall.mp3"), the slowed closing,
// the upward drift growing to 4 px a step, the music following the
// closing, and no body or controller at all.
#include "tests/support/worlds/DialogueWorld.h"
#include "Software/Code/scenes/cutscenes/BodyDragger.h"
#include "runekiln/lib/object/InstanceBuiltins.h"

namespace qwv2 {
SubsystemTables cutscenes_registrations();
}  // namespace qwv2

namespace body_dragger_test {

using namespace dialogueworld;
namespace script = gml::script;

// The drops it leaves (objTrailMark) are plain instances: the checks count
// them and read where they lie.
constexpr qwv2::SubsystemTablesFunction kBodyDraggerSubsystems[] = {&qwv2::cutscenes_registrations};

class BodyDragger : public DialogueWorld {
protected:
    BodyDragger() : DialogueWorld(kBodyDraggerSubsystems) {}
    void SetUp() override
    {
        DialogueWorld::SetUp();
        if (HasFatalFailure()) return;
        Set(GlobalSlot::camera_top, 0);
        Set(VariableId::transition_closing, 0);
        Set(VariableId::transition_angle, 180);
    }
    static void Step(gml::GMLInstance* dragger) { objBodyDragger_Step(dragger, dragger); }
    static double State(gml::GMLInstance* d) { return Var(d, VariableId::drag_state); }
    static size_t Drops()
    {
        size_t n = 0;
        script::with_object(ObjectId::objTrailMark, [&n](gml::GMLInstance*) { ++n; });
        return n;
    }
};

TEST_F(BodyDragger, WithoutAPathItPicksTheBodyUpWhereItStandsTurningTowardIt)
{
    gml::GMLInstance* body = Put(ObjectId::objDeadBody, 200, 100);
    gml::GMLInstance* dragger = Put(ObjectId::objBodyDragger, 100, 100);
    script::set(dragger, Builtin::image_index, 3);
    SetVar(dragger, VariableId::body_angle, 60);
    std::vector<double> angles;
    int steps = 0;
    while (State(dragger) == 0 && steps < 200) {
        Step(dragger);
        angles.push_back(Var(dragger, VariableId::body_angle));
        ++steps;
    }
    EXPECT_EQ(script::get(dragger, Builtin::sprite_index), ToIndex(SpriteId::sprite_2591));
    EXPECT_NEAR(steps, 41, 1) << "from frame 3 at 0.2 a step, kept rather than reset, to 11";
    ASSERT_GE(angles.size(), 7u);
    EXPECT_EQ(angles[0], 50) << "at most 10 degrees a step";
    EXPECT_EQ(angles[5], 0) << "facing the body";
    EXPECT_EQ(State(dragger), 2) << "the grid walk finds no route and the drag begins in the same step";
    EXPECT_NEAR(X(body), 130, 1e-3) << "held from the step the drag begins; with no player left the body is "
                                       "the first of the player family, so it stays on its own side";
}

TEST_F(BodyDragger, TheDragEndsTheScene150StepsInAndClosesSlowlyTowardTheInterlude)
{
    gml::GMLInstance* player = Put(ObjectId::objPlayerWithUseKey, 100, 300);
    gml::GMLInstance* body = Put(ObjectId::objDeadBody, 140, 100);
    Put(ObjectId::objDeadBody, 400, 400);
    gml::GMLInstance* dragger = Put(ObjectId::objBodyDragger, 100, 100);
    SetVar(dragger, VariableId::drag_state, 2);
    Step(dragger);
    EXPECT_NEAR(X(body), 100, 1e-3) << "held 30 px toward the player";
    EXPECT_NEAR(Y(body), 130, 1e-3);
    Step(dragger);
    EXPECT_NEAR(Var(dragger, VariableId::body_angle), 270, 1e-9) << "turned toward the body it holds";
    EXPECT_NEAR(script::get(body, Builtin::image_angle), 90 - 180, 1e-9);
    for (int step = 3; step < 150; ++step) Step(dragger);
    EXPECT_EQ(Var(dragger, VariableId::end_countdown), 1);
    EXPECT_EQ(Get(VariableId::transition_closing), 0);
    Step(dragger);
    EXPECT_EQ(Var(dragger, VariableId::end_countdown), -1) << "the end fires once";
    EXPECT_EQ(Get(VariableId::transition_closing), 1);
    EXPECT_EQ(Get(VariableId::transition_to_room), 1);
    EXPECT_EQ(Get(VariableId::transition_room), ToIndex(RoomId::room_67));
    EXPECT_EQ(Get(GlobalSlot::next_room), ToIndex(RoomId::room_286));
    EXPECT_EQ(MusicTrack(), "\\Ashfall.mp3");
    EXPECT_EQ(Get(VariableId::transition_angle), 180) << "the step of the end does not slow the closing yet";
    EXPECT_GT(Drops(), 0u);
    // From the next step on: the view drifts up and the closing is slowed.
    std::vector<double> drift;
    for (int step = 0; step < 200; ++step) {
        Step(dragger);
        drift.push_back(Var(dragger, VariableId::camera_drift));
    }
    EXPECT_DOUBLE_EQ(Get(VariableId::transition_angle), 180 + 200 * 14.5);
    EXPECT_DOUBLE_EQ(drift[0], 0.025);
    EXPECT_NEAR(drift[199], 4, 0.03);
    EXPECT_EQ(drift[199], drift[170]) << "stops growing at 4";
    EXPECT_EQ(Var(dragger, VariableId::music_fraction), 0) << "the screen is open wider than 180";
    Set(VariableId::transition_angle, 45);
    Step(dragger);
    EXPECT_DOUBLE_EQ(Var(dragger, VariableId::music_fraction), 1 - 45.0 / 180) << "read before the step's slowing";
    (void)player;
    // Stepped with the rest of the room, the closing loses 0.5 a step and
    // enters the interlude room.
    Set(VariableId::transition_angle, 10);
    UpdateStep();
    EXPECT_DOUBLE_EQ(Get(VariableId::transition_angle), 9.5);
    EXPECT_GT(StepsUntilRoom(ToIndex(RoomId::room_67), 200), 19) << "closed after 20 steps";
}

TEST_F(BodyDragger, EveryBodyLeavesDropsAboutItselfWhileDragged)
{
    Put(ObjectId::objPlayerWithUseKey, 100, 300);
    Put(ObjectId::objDeadBody, 140, 100);
    Put(ObjectId::objDeadBody, 500, 500);
    gml::GMLInstance* dragger = Put(ObjectId::objBodyDragger, 100, 100);
    SetVar(dragger, VariableId::drag_state, 2);
    for (int step = 0; step < 100; ++step) Step(dragger);
    size_t nearStill = 0, total = 0;
    script::with_object(ObjectId::objTrailMark, [&](gml::GMLInstance* drop) {
        ++total;
        EXPECT_EQ(script::get(drop, Builtin::sprite_index), ToIndex(SpriteId::sprite_3204));
        if (std::abs(X(drop) - 500) <= 4 && std::abs(Y(drop) - 500) <= 4) ++nearStill;
    });
    EXPECT_GT(nearStill, 20u) << "the body not dragged drops too";
    EXPECT_LT(nearStill, 80u) << "one chance in two a step";
    EXPECT_GT(total, nearStill);
}

TEST_F(BodyDragger, WithoutABodyItsUsesAreLeftOut)
{
    gml::GMLInstance* dragger = Put(ObjectId::objBodyDragger, 100, 100);
    for (int step = 0; step < 300; ++step) Step(dragger);
    EXPECT_EQ(State(dragger), 2);
    EXPECT_EQ(Var(dragger, VariableId::end_countdown), -1);
    EXPECT_EQ(Get(GlobalSlot::next_room), ToIndex(RoomId::room_286));
}

}  // namespace body_dragger_test
