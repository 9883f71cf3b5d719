// The body dragger through its steps, with the cutscenes' tables alone: the
// pick-up where it stands when no path was found (sprite 2591 to frame 11,
// turning toward the body), the drops left by every body while dragged, and
// no body or controller at all. (The drag's end 150 steps in, with the
// closing toward room 67 carried out by the level controller, is a case of
// the game root's tests: cutscenes_played_test.cpp.)
#include "tests/support/worlds/CutsceneRooms.h"
#include "Software/Code/scenes/cutscenes/BodyDragger.h"
#include "runekiln/lib/object/InstanceBuiltins.h"

namespace body_dragger_test {

using namespace cutscenerooms;
namespace script = gml::script;

using BodyDragger = cutscenerooms::BodyDraggerRoom;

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
