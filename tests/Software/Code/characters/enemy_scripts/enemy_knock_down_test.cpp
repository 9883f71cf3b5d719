// The knock-down: a knocked-down body takes the enemy's place, flung along
// the direction, and the enemy is gone; a second knock-down of the same
// enemy in the step makes no second body. The body's sprite by the enemy's
// kind or faction, the restart controller's sprite and echo, the screen
// shake, the body's origin and the weapon dropped.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Software/Code/kit/characters/EnemyKnockDown.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "tests/Software/Code/characters/enemy_scripts/ScriptsWorld.h"

namespace {

using namespace attack_test;
using qwv2::catalogue::GlobalSlot;

// Needs nothing beyond the scripts world. The first test follows the exchange of one enemy for one
// body, also when the call is repeated; the second goes kind by kind through what the body shows
// and what else is left in the room.
class EnemyKnockDown : public ScriptsWorld {};

TEST_F(EnemyKnockDown, ABodyReplacesTheEnemyOnce)
{
    struct Case {
        const char* name;
        double direction;
        // How many times the same enemy is knocked down in a row, with no step in between.
        int32_t calls;
    } cases[] = {
        {"flung right", 0, 1},
        {"flung up and left", 135, 1},
        {"knocked down twice in one step", 300, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* enemy = Put(ObjectId::objBulletproofMelee, 120, 80);
        // The kind is read once before the loop, because the first call already removes the enemy
        // and the second must still be given the same kind.
        const double kind = script::get(enemy, Builtin::object_index);
        for (int32_t i = 0; i < c.calls; ++i) enemy_knock_down(enemy, kind, c.direction);

        EXPECT_TRUE(All(ObjectId::objBulletproofMelee).empty()) << "the enemy is gone";
        const std::vector<GMLInstance*> bodies = All(ObjectId::objEnemyDowned);
        ASSERT_EQ(bodies.size(), 1u);
        GMLInstance* body = bodies[0];
        EXPECT_EQ(X(body), 120);
        EXPECT_EQ(Y(body), 80);
        EXPECT_EQ(script::get(body, Builtin::direction), c.direction);
        const double speed = script::get(body, Builtin::speed);
        EXPECT_TRUE(speed >= 2 && speed < 4) << speed;
        EXPECT_EQ(body->core->friction, 0.15);
        // Removes the body by hand before the next row. Otherwise the second row would find two
        // bodies where it expects one.
        script::with_object(ObjectId::objEnemyDowned, [](GMLInstance* b) { gml::instance_destroy(b); });
    }
}

// Every enemy shows the same pistol sprite, yet the bodies differ, so the body is chosen from the
// kind passed in and not from the sprite on show.
TEST_F(EnemyKnockDown, TheBodyShowsTheKindThatGetsUp)
{
    using enum ObjectId;
    struct Case {
        ObjectId enemy;
        // Puts the restart controller in the room. For the mafia enemy it turns the body's sprite
        // from 1455 into 3220 and adds the echo.
        bool restartController;
        double sprite;
    } cases[] = {
        {objFleeingEnemy, false, 28},
        {objFetcherEnemy, false, 35},
        {objSoloMeleeB, false, 35},
        {objChaserEnemy, false, 231},
        {objGangGunRandom, false, 296},
        {objSpecialMeleeC, false, 2191},  // after its faction's row
        {objMafiaGunRandom, false, 1455},
        {objMafiaGunRandom, true, 3220},
        {objSpecialMeleeD, false, 2889},  // after its faction's row
        {objCartelGunRandom, false, 2298},
        {objTrooperGunRandom, false, 1176},
        {objPoliceGunRandom, false, 1555},
        {objGuardGunRandom, false, 2683},
        {objUnlistedGunRandom, false, 3580},
        {objBulletproofMelee, false, kAttackActorSprite},  // no row: the body's own sprite
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToIndex(c.enemy));
        SCOPED_TRACE(c.restartController ? "with the restart controller" : "");
        // The controller has to be in the room before the knock-down, since the script reacts to
        // its presence while it runs.
        if (c.restartController) Put(objDeathRestartController, 0, 0);
        script::set_global(GlobalSlot::screen_shake, 0);
        GMLInstance* enemy = Put(c.enemy, 100, 60);
        // Sprite 201 belongs to objGunFifteenRounds in the weapon drop table, so a gun of that
        // kind carrying these 4 rounds must be left behind.
        script::set(enemy, Builtin::sprite_index, 201);  // a pistol
        script::set(enemy, VariableId::ammo, 4);
        enemy_knock_down(enemy, script::get(enemy, Builtin::object_index), 90);

        const std::vector<GMLInstance*> bodies = Live(objEnemyDowned);
        ASSERT_EQ(bodies.size(), 1u);
        GMLInstance* body = bodies[0];
        EXPECT_EQ(script::get(body, Builtin::sprite_index), c.sprite);
        EXPECT_EQ(script::get(body, Builtin::direction), 90);
        // The drawn angle is the direction with its sign turned, and it is kept as -90 rather than
        // wrapped to 270.
        EXPECT_EQ(script::get(body, Builtin::image_angle), -90);
        // The body remembers where the enemy stood, (100, 60), as its origin.
        EXPECT_EQ(Var(body, VariableId::origin_x), 100);
        EXPECT_EQ(Var(body, VariableId::origin_y), 60);
        EXPECT_EQ(Global(GlobalSlot::screen_shake), 2);
        const std::vector<GMLInstance*> guns = Live(objGunFifteenRounds);
        ASSERT_EQ(guns.size(), 1u) << "the pistol is dropped";
        EXPECT_EQ(Var(guns[0], VariableId::ammo), 4);
        // The enemy's spawned ends with the gun's id, not the body's, so code that needs the body
        // after this call cannot find it there. The echo has its own variable, body_effect.
        EXPECT_EQ(Var(enemy, VariableId::spawned), script::get(guns[0], Builtin::id)) << "the drop made last";
        const std::vector<GMLInstance*> echoes = Live(objBodyOneShotEffect);
        ASSERT_EQ(echoes.size(), c.restartController ? 1u : 0u);
        if (c.restartController) {
            EXPECT_EQ(Var(enemy, VariableId::body_effect), script::get(echoes[0], Builtin::id));
            EXPECT_EQ(script::get(echoes[0], Builtin::direction), 90);
            EXPECT_EQ(script::get(echoes[0], Builtin::image_angle), -90);
            // The body's speed is random, so the echo is compared with the speed this body really
            // got: a body at 3 has an echo at 1.5.
            EXPECT_DOUBLE_EQ(script::get(echoes[0], Builtin::speed), script::get(body, Builtin::speed) * 0.5);
            EXPECT_EQ(echoes[0]->core->friction, 0.15);
        }
        EXPECT_FALSE(Alive(enemy));
        Clear();
    }
}

}  // namespace
