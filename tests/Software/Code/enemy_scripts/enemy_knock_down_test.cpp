// The knock-down: a knocked-down body takes the enemy's place, flung along
// the direction, and the enemy is gone; a second knock-down of the same
// enemy in the step makes no second body.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Software/Code/enemy_scripts/EnemyKnockDown.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "tests/Software/Code/attack_chain/AttackWorld.h"

namespace {

using namespace attack_test;

class EnemyKnockDown : public ::testing::Test, public AttackRuntime {
protected:
    // A fatal failure here makes the framework skip the test body, but TearDown still runs.
    void SetUp() override { ASSERT_TRUE(Start()); }
    void TearDown() override { EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice"; }
};

TEST_F(EnemyKnockDown, ABodyReplacesTheEnemyOnce)
{
    struct Case {
        const char* name;
        double direction;
        int32_t calls;
    } cases[] = {
        {"flung right", 0, 1},
        {"flung up and left", 135, 1},
        {"knocked down twice in one step", 300, 2},
    };
    // The cases share one runtime, since SetUp runs once for the whole test and not once for each
    // case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* enemy = Put(ObjectId::objBulletproofMelee, 120, 80);
        const double kind = script::get(enemy, Builtin::object_index);
        // No tick runs between the calls, so with calls at 2 the second gets the same pointer, and
        // the kind read before the first.
        for (int32_t i = 0; i < c.calls; ++i) enemy_knock_down(enemy, kind, c.direction);

        EXPECT_TRUE(All(ObjectId::objBulletproofMelee).empty()) << "the enemy is gone";
        const std::vector<GMLInstance*> bodies = All(ObjectId::objEnemyDowned);
        // Fatal, because bodies[0] below would read past the end of an empty list.
        ASSERT_EQ(bodies.size(), 1u);
        GMLInstance* body = bodies[0];
        EXPECT_EQ(X(body), 120);
        EXPECT_EQ(Y(body), 80);
        EXPECT_EQ(script::get(body, Builtin::direction), c.direction);
        const double speed = script::get(body, Builtin::speed);
        // The speed is held to a range: 2 passes, 4 fails.
        EXPECT_TRUE(speed >= 2 && speed < 4) << speed;
        EXPECT_EQ(body->core->friction, 0.15);
        // A body left here would be counted in the next case, which would find 2 instead of 1.
        script::with_object(ObjectId::objEnemyDowned, [](GMLInstance* b) { gml::instance_destroy(b); });
    }
}

}  // namespace
