// A knocked-down body among the enemies, with both homes' handlers: the
// body (a knocked-down enemy's) lies still, starts to get up on its alarm
// and stands up at its animation's end as an unarmed trooper (an enemy
// kind's), through the update phases.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Software/Code/base/Registration.h"
#include "tests/support/worlds/EnemyHitWorld.h"

namespace qwv2 {
SubsystemTables downed_enemies_registrations();
}  // namespace qwv2

namespace {

using gml::GMLInstance;
using gml::script::Builtin;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

// The enemies' hit world with the knocked-down bodies' handlers.
class KnockedDownGetUp : public enemy_hit_test::EnemyHitWorld {
protected:
    std::vector<qwv2::SubsystemTables> MoreTables() override { return {qwv2::downed_enemies_registrations()}; }
};

TEST_F(KnockedDownGetUp, AKnockedDownBodyGetsUpUnarmedThroughTheSteps)
{
    GMLInstance* body = Put(ObjectId::objEnemyDowned, 250, 250);
    EXPECT_EQ(Get(body, Builtin::image_speed), 0);
    EXPECT_EQ(Get(body, Builtin::image_index), 1);
    gml::script::set(body, Builtin::sprite_index, 1176);
    gml::script::set(body, Builtin::image_index, 1);
    gml::script::set(body, Builtin::image_angle, 30);
    gml::script::set(body, VariableId::origin_x, 250);
    gml::script::set(body, VariableId::origin_y, 250);
    int32_t steps = 0;
    while (Alive(body) && steps < 400) {
        Step();
        ++steps;
    }
    EXPECT_GE(steps, 120) << "it lies at least 120 steps";
    EXPECT_FALSE(Alive(body));
    const std::vector<GMLInstance*> troopers = All(ObjectId::objTrooperGunRandom);
    ASSERT_EQ(troopers.size(), 1u);
    EXPECT_EQ(Get(troopers[0], Builtin::sprite_index), 1116) << "the unarmed trooper";
    EXPECT_EQ(Get(troopers[0], Builtin::direction), 30);
    EXPECT_EQ(Get(troopers[0], VariableId::got_up), 1);
}

}  // namespace
