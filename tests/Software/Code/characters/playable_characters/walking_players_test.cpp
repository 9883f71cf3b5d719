// Objects 266 and 1805, the walking-only characters: the create that leaves
// the countdown unset, the exit walk that animates only while it moves, the
// sweep that runs without control, and the draw's legs sprite, aim and
// countdowns.
#include <gtest/gtest.h>

#include "tests/support/worlds/PlayerObjectsWorld.h"
#include "Software/Code/kit/characters/PlayerObjectSupport.h"
#include "Software/Code/characters/playable_characters/WalkingPlayers.h"
#include "runekiln/lib/instance/GMLInstance.h"

namespace playerobjectstest {
namespace {

// Fixture with one walker of the twin kind at (200, 100). The tests call the step function and
// send draw events by hand, which keeps the two apart: movement and the sweep belong to the step,
// turning and the countdowns to the draw.
class WalkingPlayers : public PlayerObjectsWorld {
protected:
    void SetUp() override
    {
        PlayerObjectsWorld::SetUp();
        if (HasFatalFailure()) return;
        EnterRoom(kPlainRoom);
        walker_ = Put(ObjectId::objPlayerWalkerTwin, 200, 100);
    }
    // Asks the runtime whether the instance has the variable at all, which is a different question
    // from whether its value is 0.
    static bool Defined(gml::GMLInstance* i, VariableId v)
    {
        Value defined;
        gml::variable_local_exists(defined.out(), i, ToIndex(v));
        return defined.Number() != 0.0;
    }
    gml::GMLInstance* walker_ = nullptr;
};

// A code path that reads the countdown of these objects has to set it first, since neither create
// does. The other checks make sure that the create did run.
TEST_F(WalkingPlayers, CreateLeavesTheCountdownUnset)
{
    for (ObjectId object : {ObjectId::objPlayerWalker, ObjectId::objPlayerWalkerTwin}) {
        gml::GMLInstance* player = Put(object, 50, 50);
        EXPECT_FALSE(Defined(player, VariableId::countdown));
        EXPECT_EQ(Var(player, VariableId::has_control), 1);
        EXPECT_EQ(Var(player, VariableId::body_flip), 1);
        EXPECT_EQ(Var(player, VariableId::room_shift_x), 0);
    }
}

// The frame advances by 0.15 and the legs by 0.4 a step, but only with a step other than (0, 0)
// and an image_speed of 0. In the third row the walker still moves to 202 while both frames are
// left alone.
TEST_F(WalkingPlayers, TheExitWalkAnimatesOnlyWhileItMoves)
{
    struct Case {
        const char* what;
        double dx, dy, imageSpeed;
        double x, imageIndex, legs;
    } cases[] = {
        {"moving", 2, 0, 0, 202, 0.15, 0.4},
        {"a walk of (0, 0)", 0, 0, 0, 200, 0, 0},
        {"an animation running by itself", 2, 0, 0.5, 202, 0, 0},
    };
    Set(VariableId::room_change_pending, 1.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One walker serves all the rows, so position, frames and the carry-over mark are set
        // afresh in each.
        gml::script::set(walker_, Builtin::x, 200);
        gml::script::set(walker_, Builtin::image_index, 0);
        gml::script::set(walker_, Builtin::image_speed, c.imageSpeed);
        SetVar(walker_, VariableId::legs_frame, 0);
        qwv2::player::set_persistent(walker_, 1.0);
        SetVar(walker_, VariableId::step_dx, c.dx);
        SetVar(walker_, VariableId::step_dy, c.dy);
        walking_player_step(walker_, walker_);
        EXPECT_EQ(X(walker_), c.x);
        EXPECT_DOUBLE_EQ(gml::script::get(walker_, Builtin::image_index), c.imageIndex);
        EXPECT_DOUBLE_EQ(Var(walker_, VariableId::legs_frame), c.legs);
    }
    Set(VariableId::room_change_pending, 0.0);
}

// The facing of 180 turns the 12-pixel probe round: from 200 it reaches to 188, so the enemy at
// 176 is hit and the one at 224, equally far on the other side, is not.
TEST_F(WalkingPlayers, TheSweepRunsWithoutControlWhenThePoseHasAKind)
{
    gml::script::set(walker_, Builtin::sprite_index, 126);
    SetVar(walker_, VariableId::has_control, 0);
    SetVar(walker_, VariableId::face_direction, 180);
    gml::GMLInstance* behind = Put(ObjectId::objEnemyChaserA, 224, 100);
    gml::GMLInstance* ahead = Put(ObjectId::objEnemyChaserA, 176, 100);
    walking_player_step(walker_, walker_);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_FALSE(Alive(ahead)) << "12 pixels along the facing: handed to the combat script";
    EXPECT_TRUE(Alive(behind));
    // Compared with a tolerance because the offset follows from an angle and need not come out as
    // exactly -12.
    EXPECT_NEAR(Get(GlobalSlot::front_probe_dx), -12, 1e-9);
    EXPECT_EQ(Instances(ObjectId::objEnemyCorpse).size(), 1u) << "a class-0 kill: the pose is in no class";
}

// Covers what one draw does: it picks the legs sprite from object and pose, lowers two counters,
// and turns the body to the pointer if aiming is allowed. Pose 2790 gives legs 2090 for the walker
// but 1236 for its twin.
TEST_F(WalkingPlayers, TheDrawPicksTheLegsTurnsTheBodyAndCountsDown)
{
    struct Case {
        const char* what;
        ObjectId object;
        double pose;
        double legs;
    } cases[] = {
        {"walker", ObjectId::objPlayerWalker, 1, 424},
        {"walker carrying", ObjectId::objPlayerWalker, 2790, 2090},
        {"walker dragging", ObjectId::objPlayerWalker, 2788, 2791},
        {"twin", ObjectId::objPlayerWalkerTwin, 2790, 1236},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* player = Put(c.object, 100, 100);
        gml::script::set(player, Builtin::sprite_index, c.pose);
        Fire(player, gml::kEventDraw, 0);
        EXPECT_EQ(Var(player, VariableId::legs_sprite), c.legs);
    }

    // Values at the edges of both rules. The glow loses 3 only while above 3, so 3 stays, 4
    // becomes 1 and 10 becomes 7. The cooldown loses 1 while above 0 and is not clamped, so 0.5
    // ends at -0.5.
    struct Count {
        double glow, glowAfter;
        double cooldown, cooldownAfter;
    } counts[] = {{1, 1, 0, 0}, {3, 3, 1, 0}, {4, 1, 2, 1}, {10, 7, 0.5, -0.5}};
    for (const Count& c : counts) {
        SetVar(walker_, VariableId::glow_size, c.glow);
        SetVar(walker_, VariableId::attack_cooldown, c.cooldown);
        Fire(walker_, gml::kEventDraw, 0);
        EXPECT_EQ(Var(walker_, VariableId::glow_size), c.glowAfter) << c.glow;
        EXPECT_EQ(Var(walker_, VariableId::attack_cooldown), c.cooldownAfter) << c.cooldown;
    }

    // The pointer is straight above the walker at (200, 100), so an aimed body must face 90.
    Set(GlobalSlot::mouse_x_room, 200.0);
    Set(GlobalSlot::mouse_y_room, 0.0);
    SetVar(walker_, VariableId::can_aim, 0);
    SetVar(walker_, VariableId::face_direction, 45);
    Fire(walker_, gml::kEventDraw, 0);
    EXPECT_EQ(Var(walker_, VariableId::face_direction), 45) << "no aim: the facing stays";
    SetVar(walker_, VariableId::can_aim, 1);
    // The step runs first with aiming already allowed and leaves the facing at 45. The draw after
    // it is what brings it to 90.
    walking_player_step(walker_, walker_);
    EXPECT_EQ(Var(walker_, VariableId::face_direction), 45) << "the step never turns the body";
    Fire(walker_, gml::kEventDraw, 0);
    EXPECT_EQ(Var(walker_, VariableId::face_direction), 90);
}

}  // namespace
}  // namespace playerobjectstest
