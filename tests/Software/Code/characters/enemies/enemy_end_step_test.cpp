// The enemy end step: a swinging door the player pushed fast knocks an
// enemy down, flung away from the door (a kind-B door sideways, a kind-A
// door up or down), with its two sounds; a slow door, one pushed by
// something else, a heavy kind and the common kind are left alone; two
// doors knock an enemy down once. The animation ends and the idle pause.
#include <cstdint>
#include <vector>

#include "Software/Code/characters/enemies/EnemyEndStep.h"
#include "tests/support/worlds/EnemyWorld.h"
#include "tests/support/HeardSounds.h"

namespace {

using namespace enemies_test;

// The fixture puts two sounds, 8 and 17, on top of the enemy world, so that a knock-down can be
// checked by what is heard as well as by the objEnemyDowned body it leaves. The tests call the end
// step functions directly instead of running a whole step, so a door keeps exactly the speed and
// state it was given when the enemy meets it.
class EnemyEndStep : public EnemyWorld {
protected:
    void SetUp() override
    {
        EnemyWorld::SetUp();
        // A fatal assertion leaves only the function it stands in, so a failure inside the base
        // SetUp would return here as if all were well. Without this check the sounds would be
        // loaded into a half-built world.
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(sounds_.Load({8, 17}));
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the sounds go while the world they were loaded into is still up.
        sounds_.Unload();
        EnemyWorld::TearDown();
    }
    // A door overlapping an enemy at (100, 100), swinging as given.
    static GMLInstance* Door(ObjectId kind, double x, double y, double speed, double state)
    {
        GMLInstance* door = Put(kind, x, y);
        Set(door, VariableId::swing_speed, speed);
        Set(door, VariableId::swing_state, state);
        return door;
    }

    shared_test::HeardSounds sounds_;
};

TEST_F(EnemyEndStep, ADoorPushedFastByThePlayerKnocksTheEnemyDownAwayFromIt)
{
    // Only the size of the speed counts, not its sign: 4 and -4 knock the enemy down, while 3.5
    // does not, so the limit itself is excluded. The state must be exactly 1: speed 5 is enough by
    // itself, yet the rows with state -1 and state 2 leave the enemy standing.
    struct Case {
        const char* name;
        ObjectId door, enemy;
        double dx, dy, speed, state;
        bool knocked;
        // The range takes in low but not high, and is compared with the unwrapped knock_direction,
        // which is why the door on the left can use -20 to 20 around zero. Angles run
        // counterclockwise with y pointing down the screen, so a door below at (100, 106) throws
        // the body up, near 90.
        double low, high;  // the body's direction
    } cases[] = {
        {"kind B to the right at 4", ObjectId::objSwingDoorB, ObjectId::objGangGunRandom, 6, 0, 4, 1, true, 160, 200},
        {"kind B to the left at 4", ObjectId::objSwingDoorB, ObjectId::objGangGunRandom, -6, 0, 4, 1, true, -20, 20},
        {"kind B swinging back at -4", ObjectId::objSwingDoorB, ObjectId::objMafiaMeleePatrol, 6, 0, -4, 1, true, 160,
         200},
        {"kind B at 3.5 exactly", ObjectId::objSwingDoorB, ObjectId::objGangGunRandom, 6, 0, 3.5, 1, false, 0, 0},
        {"kind B slowed once", ObjectId::objSwingDoorB, ObjectId::objGangGunRandom, 6, 0, 5, -1, false, 0, 0},
        {"kind B pushed by the door pusher", ObjectId::objSwingDoorB, ObjectId::objGangGunRandom, 6, 0, 5, 2, false, 0,
         0},
        {"kind A below at 4", ObjectId::objSwingDoorA, ObjectId::objPoliceGunStatic, 0, 6, 4, 1, true, 70, 110},
        {"kind A above at -4", ObjectId::objSwingDoorA, ObjectId::objPoliceGunStatic, 0, -6, -4, 1, true, 250, 290},
        {"the MAFIA fat kind", ObjectId::objSwingDoorB, ObjectId::objMafiaFat, 6, 0, 6, 1, false, 0, 0},
        {"a bulletproof kind", ObjectId::objSwingDoorA, ObjectId::objBulletproofMelee, 0, 6, 6, 1, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* enemy = Put(c.enemy, 100, 100);
        // The id is read before the end step because a knocked enemy stops existing, and the check
        // below asks for it by number.
        const double id = Get(enemy, Builtin::id);
        GMLInstance* door = Door(c.door, 100 + c.dx, 100 + c.dy, c.speed, c.state);
        enemy_end_step(enemy, enemy);
        const std::vector<int32_t> sounds = c.knocked ? std::vector<int32_t>{8, 17} : std::vector<int32_t>{};
        // The whole list is compared, so a sound played twice or in the other order fails. An
        // unknocked row that follows a knocked one expects an empty list, so taking the sounds
        // must also forget them.
        EXPECT_EQ(sounds_.TakeHeard(), sounds);
        const std::vector<GMLInstance*> bodies = All(ObjectId::objEnemyDowned);
        ASSERT_EQ(bodies.size(), c.knocked ? 1u : 0u);
        EXPECT_EQ(script::exists(static_cast<int32_t>(id)), !c.knocked);
        // The contact is recorded in every row, including those where the door is too slow or the
        // kind too heavy, so touching_door alone does not mean a knock-down.
        EXPECT_EQ(Get(enemy, VariableId::touching_door), Get(door, Builtin::id));
        if (c.knocked) {
            const double direction = script::direction_of(Get(bodies[0], Builtin::id));
            const double wanted = Get(enemy, VariableId::knock_direction);
            EXPECT_TRUE(wanted >= c.low && wanted < c.high) << wanted;
            // knock_direction may be negative while an instance's direction is kept from 0 up to
            // 360, so a wanted -15 has to be compared as 345.
            EXPECT_NEAR(direction, wanted < 0 ? wanted + 360 : wanted, 1e-9) << "the body flies that way";
        }
        EXPECT_EQ(Get(door, Builtin::solid), 0) << "doors are not walls";
        Clear(ObjectId::objEnemyDowned);
        Clear(ObjectId::objSwingDoorB);
        Clear(c.enemy);
        Step();
    }
}

// Each door alone would be enough, at speed 5 and state 1, and both overlap the enemy within the
// same end step. One body and a single pair of sounds show that the second contact finds nothing
// left to knock down.
TEST_F(EnemyEndStep, TwoFastDoorsKnockAnEnemyDownOnce)
{
    GMLInstance* enemy = Put(ObjectId::objGangMeleeRandom, 100, 100);
    Door(ObjectId::objSwingDoorB, 106, 100, 5, 1);
    Door(ObjectId::objSwingDoorA, 100, 106, 5, 1);
    enemy_end_step(enemy, enemy);
    EXPECT_EQ(All(ObjectId::objEnemyDowned).size(), 1u);
    EXPECT_EQ(sounds_.TakeHeard(), (std::vector<int32_t>{8, 17}));
}

TEST_F(EnemyEndStep, TheEndStepLeavesTheWallsSolidExceptForTheCommonKind)
{
    GMLInstance* wall = Put(ObjectId::objWall, 300, 300);
    GMLInstance* common = Put(ObjectId::objEnemyCommonKind, 100, 100);
    Door(ObjectId::objSwingDoorB, 106, 100, 6, 1);
    // The wall is made non-solid by hand so that its value afterwards tells whether the end step
    // turned it solid again. It stays 0 after the common kind's end step and becomes 1 after the
    // gunner's.
    Set(wall, Builtin::solid, 0);
    enemy_end_step(common, common);
    EXPECT_EQ(Get(wall, Builtin::solid), 0);
    EXPECT_TRUE(All(ObjectId::objEnemyDowned).empty()) << "the common kind is never knocked down";
    // This enemy stands at (200, 200), well away from the door near (106, 100), so the wall turns
    // solid even when no door is touched.
    GMLInstance* enemy = Put(ObjectId::objGangGunStatic, 200, 200);
    enemy_end_step(enemy, enemy);
    EXPECT_EQ(Get(wall, Builtin::solid), 1);
}

TEST_F(EnemyEndStep, TheSmokingPosePausesUntilItsAlarm)
{
    GMLInstance* enemy = Put(ObjectId::objGangGunRandom, 100, 100);
    struct Case {
        const char* name;
        // The idle and the plain end share one signature, so the same loop runs both. They differ
        // on sprite 210 only: the idle end stops the animation and sets alarm 1 to 160, the plain
        // end lets it run on at 0.125 with no alarm. Both turn an attack pose into its walking
        // sprite at speed 0.
        void (*end)(GMLInstance*, GMLInstance*);
        double sprite, spriteAfter, speedAfter;
        int32_t alarm;
    } cases[] = {
        {"the idle end on the smoking pose", enemy_animation_end_idle, 210, 210, 0, 160},
        {"the idle end on an attack pose", enemy_animation_end_idle, 192, 201, 0, -1},
        {"the plain end on the smoking pose", enemy_animation_end_plain, 210, 210, 0.125, -1},
        {"the plain end on an attack pose", enemy_animation_end_plain, 196, 204, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set(enemy, Builtin::sprite_index, c.sprite);
        Set(enemy, Builtin::image_speed, 0.125);
        // One enemy serves all the rows, so the alarm is switched off again each time. Otherwise
        // the 160 set by the first row would still be there in the second, which expects -1.
        gml::instance_alarm_set_steps(enemy->alarms, 1, -1);
        c.end(enemy, enemy);
        EXPECT_EQ(Get(enemy, Builtin::sprite_index), c.spriteAfter);
        EXPECT_EQ(Get(enemy, Builtin::image_speed), c.speedAfter);
        EXPECT_EQ(Alarm(enemy, 1), c.alarm);
    }
}

}  // namespace
