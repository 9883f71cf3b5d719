// The least forms of the contact and Space scripts: a touching enemy is
// knocked down away from the character; the Space action leaves the world
// as it was.
#include <gtest/gtest.h>

#include "Software/Code/player_behaviour/CombatStandIns.h"
#include "Software/Code/player_behaviour/PlayerWorld.h"

namespace playertest {
namespace {

// Calls player_step_combat and player_space_action directly on placed instances and compares the
// world afterwards. The contact test reuses one player for all its cases, so each case removes the
// body it produced before the next enemy is placed.
class CombatStandIns : public PlayerWorld {};

TEST_F(CombatStandIns, ATouchingEnemyIsKnockedDownAwayFromTheCharacter)
{
    // The last field is the direction from the character to the enemy in degrees. As y grows
    // downwards, an enemy at (100, 90) beside a player at (100, 100) is straight up, which is 90.
    struct Case {
        const char* name;
        double enemyX, enemyY;
        double away;
    } cases[] = {{"to the right", 110, 100, 0}, {"above", 100, 90, 90}, {"to the left", 90, 100, 180}};
    GMLInstance* player = Put(ObjectId::objPlayerWithUseKey, 100, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* enemy = Put(ObjectId::objEnemyCommonKind, c.enemyX, c.enemyY);
        Value object(object_index(ObjectId::objEnemyCommonKind)), zero(0.0), result;
        player_step_combat(result.out(), enemy, player, object, zero, zero, zero, zero, zero);
        EXPECT_FALSE(Alive(enemy));
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        ASSERT_EQ(LiveCount(ObjectId::objEnemyDowned), 1);
        GMLInstance* body = script::first_instance(ObjectId::objEnemyDowned);
        EXPECT_EQ(X(body), c.enemyX);
        EXPECT_EQ(Y(body), c.enemyY);
        EXPECT_NEAR(script::get(body, Builtin::direction), c.away, 1e-9);
        gml::instance_destroy(body);
        // Without this flush the next case could count two bodies.
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
    EXPECT_TRUE(Alive(player));
}

TEST_F(CombatStandIns, SpaceDoesNothingYet)
{
    GMLInstance* player = Put(ObjectId::objPlayerWithUseKey, 100, 100);
    Put(ObjectId::objEnemyCommonKind, 104, 100);
    // A known pose, so that a change of sprite by the action would show.
    script::set(player, Builtin::sprite_index, 9);
    Value zero(0.0), result;
    player_space_action(result.out(), player, player, zero, zero);
    EXPECT_EQ(LiveCount(ObjectId::objEnemyCommonKind), 1);
    EXPECT_EQ(script::get(player, Builtin::sprite_index), 9.0);
}

}  // namespace
}  // namespace playertest
