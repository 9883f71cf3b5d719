// Enemies in a walled room through the real update phases (the player
// walled in out of their sight): the STATIC kind
// stands, the PATROL kind walks the walls along the axes, the RANDOM kind
// wanders, the moving ones are drawn with legs, and a door the player
// pushes fast into an enemy knocks it down.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Software/Code/characters/enemies/EnemyDrawing.h"
#include "tests/support/worlds/EnemyWorld.h"

namespace {

using namespace enemies_test;

using EnemyRoom = EnemyWorld;

// Twenty by ten cells of 16 pixels, so the room measures 320 x 160. The P cell at the lower right
// is closed on every side, which keeps the enemies calm for the whole run.
const std::vector<std::string> kRoom = {
    "####################", "#..................#", "#.s................#", "#..................#",
    "#........r.........#", "#..................#", "#..............p...#", "#................###",
    "#................#P#", "####################",
};

TEST_F(EnemyRoom, TheKindsStandPatrolOrWanderWithLegsUnderTheMovingOnes)
{
    const std::vector<GMLInstance*> enemies = Draw(
        kRoom,
        {{'s', ObjectId::objMafiaGunStatic}, {'r', ObjectId::objCartelGunRandom}, {'p', ObjectId::objGangGunPatrol}});
    // The indices below rely on the order s, r, p, which is both the order of the legend and the
    // order in which the letters are met reading the map from the top.
    ASSERT_EQ(enemies.size(), 3u);
    // The camera covers the whole room because some kinds return no layers at all off camera,
    // which would spoil the leg counts.
    Camera(0, 0, 320, 160);
    GMLInstance* still = enemies[0];
    GMLInstance* wanderer = enemies[1];
    GMLInstance* patrol = enemies[2];
    const double stillX = Get(still, Builtin::x), stillY = Get(still, Builtin::y);
    double patrolTravel = 0, wanderTravel = 0;
    int32_t patrolTurns = 0, wanderHeadings = 0, patrolLegs = 0, standingLegs = 0;
    double lastPatrolDirection = Get(patrol, Builtin::direction);
    double lastWanderDirection = Get(wanderer, Builtin::direction);
    for (int32_t step = 0; step < 600; ++step) {
        // The positions are taken before the step so that the distance of each single step is
        // added up. Comparing only start and end would show almost nothing for a patrol that comes
        // back to where it began.
        const double px = Get(patrol, Builtin::x), py = Get(patrol, Builtin::y);
        const double wx = Get(wanderer, Builtin::x), wy = Get(wanderer, Builtin::y);
        Step();
        patrolTravel += std::hypot(Get(patrol, Builtin::x) - px, Get(patrol, Builtin::y) - py);
        wanderTravel += std::hypot(Get(wanderer, Builtin::x) - wx, Get(wanderer, Builtin::y) - wy);
        if (Get(patrol, Builtin::direction) != lastPatrolDirection) ++patrolTurns;
        if (Get(wanderer, Builtin::direction) != lastWanderDirection) ++wanderHeadings;
        lastPatrolDirection = Get(patrol, Builtin::direction);
        lastWanderDirection = Get(wanderer, Builtin::direction);
        // Inside the walls all the time.
        for (GMLInstance* enemy : enemies) {
            // The bounds are the inner faces of the outer walls: 16 on the left and top, 19 * 16 =
            // 304 on the right and 9 * 16 = 144 at the bottom.
            EXPECT_GT(Get(enemy, Builtin::x), 16);
            EXPECT_LT(Get(enemy, Builtin::x), 19 * 16);
            EXPECT_GT(Get(enemy, Builtin::y), 16);
            EXPECT_LT(Get(enemy, Builtin::y), 9 * 16);
        }
        const qwv2::enemies::DrawLayers layers = qwv2::enemies::enemy_draw_layers(patrol);
        // A step counts only when all three layers are there and the lowest one is the leg sprite
        // 299.
        patrolLegs += layers.count == 3 && layers.layer[0].sprite == 299 ? 1 : 0;
        standingLegs += qwv2::enemies::enemy_draw_layers(still).count == 3 ? 1 : 0;
    }
    EXPECT_EQ(Get(still, Builtin::x), stillX) << "the STATIC kind stands";
    EXPECT_EQ(Get(still, Builtin::y), stillY);
    EXPECT_EQ(standingLegs, 0);
    EXPECT_GT(patrolTravel, 400) << "the PATROL kind walks";
    EXPECT_GT(patrolTurns, 2) << "and turns at the walls";
    EXPECT_EQ(std::fmod(Get(patrol, Builtin::direction), 10.0), 0.0);
    // At least 501 of the 600 steps must show legs, which leaves room for up to 99 steps on which
    // the patrol stands still, as legs need a positive speed.
    EXPECT_GT(patrolLegs, 500) << "with legs under it";
    EXPECT_GT(wanderHeadings, 2) << "the RANDOM kind faces new ways by its alarm";
    EXPECT_GT(wanderTravel, 16) << "and walks some of the time";
    // Shows that the player was not noticed, so the headings and the travel counted above come
    // from calm wandering and not from a chase.
    EXPECT_EQ(Get(wanderer, VariableId::alert_state), 0);
}

TEST_F(EnemyRoom, ADoorPushedFastIntoAnEnemyKnocksItDown)
{
    const std::vector<GMLInstance*> enemies = Draw(kRoom, {{'s', ObjectId::objMafiaGunStatic}});
    ASSERT_EQ(enemies.size(), 1u);
    const double x = Get(enemies[0], Builtin::x), y = Get(enemies[0], Builtin::y);
    // Eight pixels to the right is close enough to overlap the enemy, and it fixes the side: the
    // body must fly left, near 180.
    GMLInstance* door = Put(ObjectId::objSwingDoorB, x + 8, y);
    Set(door, VariableId::swing_speed, 3);
    Set(door, VariableId::swing_state, 1);
    Step(3);
    EXPECT_EQ(All(ObjectId::objMafiaGunStatic).size(), 1u) << "a slow door only touches it";
    // Only the speed changes. The knock-down also needs swing_state to be 1 still, as set before
    // the three slow steps.
    Set(door, VariableId::swing_speed, -6);
    Step();
    EXPECT_TRUE(All(ObjectId::objMafiaGunStatic).empty());
    const std::vector<GMLInstance*> bodies = All(ObjectId::objEnemyDowned);
    ASSERT_EQ(bodies.size(), 1u);
    const double direction = script::direction_of(Get(bodies[0], Builtin::id));
    EXPECT_TRUE(direction >= 160 && direction < 200) << direction << ": away from the door on its right";
}

}  // namespace
