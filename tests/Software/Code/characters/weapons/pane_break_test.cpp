// Projectiles breaking panes: the kinds of pane and their bursts, panes
// already broken, and the projectile flying on through the real collision
// pass.
#include <cmath>

#include "Software/Code/kit/handlers/PaneBreak.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "tests/Software/Code/characters/weapons/ProjectileWorld.h"

namespace {

using namespace projectile_test;

// Fires shots at panes and checks what the break leaves on the pane (image_index, hit_direction,
// hit_by, alarm 0) and how many shards appear and how they move. Most tests call the handler
// directly with a shot and a pane, so the two need not touch; one lets real steps carry the shots
// through. A pane counts as whole while its image_index is 0, which is why the tests set that
// value before they fire.
class PaneBreak : public ProjectileWorld {
protected:
    // A pane may have no alarm block at all, which reads as -1, a value that cannot be mistaken
    // for the 3 steps a burst sets.
    static int32_t Alarm0(GMLInstance* pane)
    {
        return pane->alarms != nullptr ? gml::instance_alarm_steps(pane->alarms, 0) : -1;
    }
    // The queue is flushed at once so that destroyed instances are out of the way before the next
    // row counts its shards.
    static void Clear(ObjectId object)
    {
        for (GMLInstance* i : All(object)) gml::instance_destroy(i);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
};

TEST_F(PaneBreak, EachKindOfPaneBreaksItsOwnWay)
{
    struct Case {
        const char* name;
        ObjectId pane;
        // Picks the handler: the long pane has its own, and the other three kinds share
        // projectile_pane_break.
        bool longHandler;
        bool burst;
    } cases[] = {
        {"vertical pane", ObjectId::objPaneVertical, false, true},
        {"horizontal pane", ObjectId::objPaneHorizontal, false, true},
        {"plain obstacle: frame and marks only", ObjectId::objSolidObstacle, false, false},
        {"long pane", ObjectId::objSolidObstacleAlt, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* pane = Put(c.pane, 200, 200);
        script::set(pane, Builtin::image_index, 0);
        GMLInstance* shot = Fire(ObjectId::objEnemyBullet, 190, 200, 0, 12);
        if (c.longHandler) projectile_long_pane_break(shot, pane);
        else projectile_pane_break(shot, pane);
        EXPECT_EQ(script::get(pane, Builtin::image_index), 1);
        EXPECT_EQ(Var(pane, VariableId::hit_direction), 0);
        EXPECT_EQ(Var(pane, VariableId::hit_by), script::get(shot, Builtin::id));
        EXPECT_EQ(Count(ObjectId::objPaneShard), c.burst ? 7u : 0u);
        // Compares two truths, so a row without a burst asks only that the alarm is not 3,
        // whatever else it holds.
        EXPECT_EQ(Alarm0(pane) == 3, c.burst) << "the burst sets alarm 0 to 3 steps";
        EXPECT_TRUE(Alive(shot, ObjectId::objEnemyBullet)) << "the shot flies on";
        gml::instance_destroy(shot);
        gml::instance_destroy(pane);
        Clear(ObjectId::objPaneShard);
    }
}

TEST_F(PaneBreak, ABrokenPaneIsPassedWithoutEffect)
{
    GMLInstance* pane = Put(ObjectId::objPaneVertical, 200, 200);
    script::set(pane, Builtin::image_index, 1);
    // Chosen to differ from the shot's direction of 0, so a handler that wrote to a broken pane
    // would be noticed.
    SetVar(pane, VariableId::hit_direction, 45);
    GMLInstance* shot = Fire(ObjectId::objPlayerBullet, 190, 200, 0, 12);
    projectile_pane_break(shot, pane);
    EXPECT_EQ(Count(ObjectId::objPaneShard), 0u);
    EXPECT_EQ(Var(pane, VariableId::hit_direction), 45);
    EXPECT_NE(Alarm0(pane), 3);
}

// The shards' speed across the pane has the sign of the shot's own movement. The y axis points
// down, so a shot at 270 gives positive speeds from 4.5 to 7.5 and one at 90 gives the same range
// negated.
TEST_F(PaneBreak, ShardsFlyAlongTheShotWithAPushOfFive)
{
    struct Case {
        const char* name;
        ObjectId pane;
        double direction;
        double across0, across1;  // range of the shard's speed along the shot
    } cases[] = {
        {"rightward through a vertical pane", ObjectId::objPaneVertical, 0, 4.5, 7.5},
        {"leftward through a vertical pane", ObjectId::objPaneVertical, 180, -7.5, -4.5},
        {"downward through a horizontal pane", ObjectId::objPaneHorizontal, 270, 4.5, 7.5},
        {"upward through a horizontal pane", ObjectId::objPaneHorizontal, 90, -7.5, -4.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* pane = Put(c.pane, 200, 200);
        script::set(pane, Builtin::image_index, 0);
        GMLInstance* shot = Fire(ObjectId::objPlayerBullet, 200, 200, c.direction, 12);
        projectile_pane_break(shot, pane);
        // True for a pane that stands upright. The shot then crosses it horizontally, so the
        // shards' push is read from hspeed and vspeed must be about 0; for a horizontal pane the
        // two swap.
        const bool alongY = c.pane == ObjectId::objPaneVertical;
        for (GMLInstance* shard : All(ObjectId::objPaneShard)) {
            const double along = alongY ? Hspeed(shard) : Vspeed(shard);
            const double across = alongY ? Vspeed(shard) : Hspeed(shard);
            EXPECT_GE(along, c.across0 - 1e-6);
            EXPECT_LE(along, c.across1 + 1e-6);
            EXPECT_NEAR(across, 0, 1e-6);
            EXPECT_EQ(Var(shard, VariableId::line_distance), 1) << "every shard lies within a pixel of the line";
            EXPECT_EQ(Var(shard, VariableId::hit_direction), c.direction);
        }
        // Also guards the loop above, which would pass without checking anything if no shard had
        // been made.
        EXPECT_EQ(Count(ObjectId::objPaneShard), 7u);
        gml::instance_destroy(shot);
        gml::instance_destroy(pane);
        Clear(ObjectId::objPaneShard);
    }
}

TEST_F(PaneBreak, EveryProjectileBreaksAPaneOnItsWayAndKeepsFlying)
{
    // Panes are left standing after their turn, so each projectile gets its own lane: y is 60,
    // then 180, then 300.
    double y = 60;
    for (ObjectId kind : {ObjectId::objPlayerBullet, ObjectId::objEnemyBullet, ObjectId::objPlayerSecondaryShot}) {
        SCOPED_TRACE(static_cast<int>(kind));
        GMLInstance* pane = Put(ObjectId::objPaneVertical, 200, y);
        script::set(pane, Builtin::image_index, 0);
        GMLInstance* shot = Fire(kind, 150, y, 0, 12);
        for (int32_t i = 0; i < 10; ++i) Step();
        EXPECT_EQ(script::get(pane, Builtin::image_index) > 0, true);
        ASSERT_TRUE(Alive(shot, kind));
        // Ten steps of 12 from 150 give 270. The shot passes the pane's x of 200 between the
        // fourth step (198) and the fifth (210), so any loss of speed at the pane would leave it
        // short.
        EXPECT_EQ(X(shot), 270) << "not slowed";
        EXPECT_EQ(script::get(shot, Builtin::direction), 0);
        EXPECT_EQ(Count(ObjectId::objSecondaryShotStuck), 0u);
        gml::instance_destroy(shot);
        y += 120;
    }
}

TEST_F(PaneBreak, AFullPoolBreaksThePaneWithoutShards)
{
    GMLInstance* pane = Put(ObjectId::objPaneVertical, 200, 200);
    script::set(pane, Builtin::image_index, 0);
    GMLInstance* shot = Fire(ObjectId::objPlayerBullet, 190, 200, 0, 12);
    // Comes after the pane and the shot exist. The pane must still be marked broken although none
    // of its shards can be made.
    FillPool(0);
    projectile_pane_break(shot, pane);
    EXPECT_EQ(script::get(pane, Builtin::image_index), 1);
    EXPECT_EQ(Count(ObjectId::objPaneShard), 0u);
}

}  // namespace
