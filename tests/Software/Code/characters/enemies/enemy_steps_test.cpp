// The enemy kinds' steps: the room-edge turn, the wall bounce three steps
// ahead, the path end, the calm stop without a player, the melee animation,
// the MAFIA freeze, the GUARD mode, the alert countdown that the shared
// scripts' wake count sets, the patrol gunner's short step, the fat kinds'
// bleeding and fall, their dying animation to the corpse, and the
// bulletproof kinds' block and opening animations.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/enemies/EnemyShortSteps.h"
#include "Software/Code/characters/enemies/EnemyStandardStep.h"
#include "Software/Code/characters/enemy_scripts/GunStepScripts.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "tests/support/worlds/EnemyWorld.h"

namespace {

using namespace enemies_test;
namespace props = qwv2::props;

// Table-driven checks of the enemies' step code, made in two ways: some tests call one step
// function directly on one enemy, so that nothing else moves or counts, and others run the whole
// world with Step, where the kind's own events choose the code. A player instance is put down
// first wherever the behaviour script has to run, because an enemy without a player goes calm and
// stops. The rows of a table share one world, so a case removes what it placed before the next one
// begins. Sprite numbers, frames and timers are written straight into the instance to start it in
// the middle of a behaviour.
class EnemySteps : public EnemyWorld {
protected:
    // A gun enemy standing at (x, y) moving by (h, v), its script calm.
    GMLInstance* Moving(ObjectId kind, double x, double y, double h, double v)
    {
        GMLInstance* enemy = Put(kind, x, y);
        // Both components are written, zero included, so that nothing is left of a speed the kind
        // may have been given when it was created.
        props::set_hspeed(enemy, h);
        props::set_vspeed(enemy, v);
        return enemy;
    }
    // The enemy on a two-point path at the position given.
    static void OnPath(GMLInstance* enemy, double position)
    {
        script::Value path;
        gml::path_add(path.out());
        // The builtins hand their result back through an out value; the calls below have none
        // worth reading, so they share this one.
        script::Value ignored;
        gml::path_add_point(ignored.out(), path.get(), script::Value(0), script::Value(0), script::Value(100));
        gml::path_add_point(ignored.out(), path.get(), script::Value(100), script::Value(0), script::Value(100));
        // The arguments after the path are speed 2, end action 0 (stop at the end) and 1 for
        // absolute coordinates, so the path runs from (0, 0) to (100, 0) wherever the enemy stood.
        // The speed of 2 is what the animation rate of 0.2 in the path tests comes from.
        gml::path_start(ignored.out(), enemy, path.get(), script::Value(2), script::Value(0), script::Value(1));
        // The position is set after the start, since starting a path puts it back to the
        // beginning. It is a fraction of the length: 0.5 stands for x = 50 on this path.
        Set(enemy, Builtin::path_position, position);
    }
};

// The room is 640 x 480 and the edge itself still counts as inside: x = 0 and x = 641 - 1 are left
// alone, while -1 and 641 are turned. The turn sets the sign that leads back in and does not just
// flip it, so an enemy at 641 already moving by -2 keeps -2. The axes are judged separately, and
// (-5, -5) has both components turned.
TEST_F(EnemySteps, AnEnemyOutsideTheRoomIsTurnedBackAndOneOnTheEdgeIsLeftAlone)
{
    Put(ObjectId::objPlayerParent, 300, 300);
    struct Case {
        double x, y, h, v, h2, v2;
    } cases[] = {
        {-1, 100, -2, 0, 2, 0}, {0, 100, -2, 0, -2, 0},  {641, 100, 2, 0, -2, 0}, {641, 100, -2, 0, -2, 0},
        {100, -1, 0, -3, 0, 3}, {100, 481, 0, 3, 0, -3}, {640, 480, 1, 1, 1, 1},  {-5, -5, -1, -1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ") moving (" << c.h << ", " << c.v << ")");
        GMLInstance* enemy = Moving(ObjectId::objGangGunStatic, c.x, c.y, c.h, c.v);
        enemy_gun_step(enemy, enemy);
        EXPECT_DOUBLE_EQ(HSpeed(enemy), c.h2);
        EXPECT_DOUBLE_EQ(VSpeed(enemy), c.v2);
        // The patrol gunner's short step has no room edges: it moves as
        // its behaviour script alone moves it.
        GMLInstance* patrol = Moving(ObjectId::objGangGunPatrol, c.x, c.y, c.h, c.v);
        // The twin starts with the same place, motion and state, but gets the behaviour script
        // alone. Equal speeds afterwards show that the short step adds no turn of its own,
        // whatever the script itself does to the motion.
        GMLInstance* twin = Moving(ObjectId::objGangGunPatrol, c.x, c.y, c.h, c.v);
        for (GMLInstance* alerted : {patrol, twin}) {
            // Both are alerted with the sight test a long way off, so neither is calmed or
            // redirected by a sight result during the single call that is compared.
            Set(alerted, VariableId::alert_state, 1);
            Set(alerted, VariableId::sight_timer, 100);
        }
        enemy_patrol_gun_step(patrol, patrol);
        enemy_step_gun_a(twin, twin);
        EXPECT_DOUBLE_EQ(HSpeed(patrol), HSpeed(twin));
        EXPECT_DOUBLE_EQ(VSpeed(patrol), VSpeed(twin));
        gml::instance_destroy(enemy);
        gml::instance_destroy(patrol);
        gml::instance_destroy(twin);
    }
}

// The look ahead is three times the speed: from (100, 100) moving by (2, 2) the places tried are
// (106, 100) for the horizontal part and (100, 106) for the vertical one. Each part is reversed
// only by its own test, so a block met solely at (106, 106) changes nothing. At rest the place
// ahead is the enemy's own, and zero stays zero.
TEST_F(EnemySteps, AWallThreeStepsAheadReversesTheComponentsThatMeetIt)
{
    Put(ObjectId::objPlayerParent, 600, 400);
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> walls;  // top-left corners of 16 x 16 walls
        double h, v, h2, v2;
    } cases[] = {
        {"a wall to the right", {{112, 60}, {112, 76}, {112, 92}, {112, 108}, {112, 124}}, 2, 2, -2, 2},
        {"a corner", {{112, 60}, {112, 76}, {112, 92}, {60, 112}, {76, 112}, {92, 112}, {112, 112}}, 2, 2, -2, -2},
        {"only the diagonal blocked", {{112, 112}}, 2, 2, 2, 2},
        {"at rest", {{112, 92}}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [x, y] : c.walls) Put(ObjectId::objWall, x, y);
        GMLInstance* enemy = Moving(ObjectId::objMafiaGunRandom, 100, 100, c.h, c.v);
        enemy_gun_step(enemy, enemy);
        EXPECT_DOUBLE_EQ(HSpeed(enemy), c.h2);
        EXPECT_DOUBLE_EQ(VSpeed(enemy), c.v2);
        // The solid flag sits on the walls, which other instances share, so a step that left it
        // set would change how everything else collides with them. One wall is looked at for the
        // whole group.
        EXPECT_EQ(Get(All(ObjectId::objWall).front(), Builtin::solid), 0) << "the walls are passable again";
        gml::instance_destroy(enemy);
        Clear(ObjectId::objWall);
        // A full step passes with the enemy and the walls removed, so that the next case lays its
        // own walls in a room free of the former ones.
        Step();
    }
}

// The end is taken at position 1 itself, not near it: 0.999 still counts as running. Ending the
// path shows as a negative path_index.
TEST_F(EnemySteps, APathIsEndedExactlyAtItsEndAndDrivesTheAnimationWhileItRuns)
{
    Put(ObjectId::objPlayerParent, 600, 400);
    struct Case {
        double position;
        bool ended;
    } cases[] = {{1.0, true}, {0.999, false}, {0.5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        // The RANDOM gunner's script leaves a path alone while it is calm;
        // its animation follows the path speed while the path runs, and
        // its own speed after.
        for (ObjectId kind : {ObjectId::objGangGunRandom, ObjectId::objGangMeleeRandom}) {
            GMLInstance* enemy = Put(kind, 100, 100);
            OnPath(enemy, c.position);
            // The path has to be running beforehand, otherwise a negative index after the step
            // would prove nothing.
            ASSERT_GT(Get(enemy, Builtin::path_index), 0);
            const bool gun = kind == ObjectId::objGangGunRandom;
            (gun ? enemy_gun_step : enemy_melee_step)(enemy, enemy);
            EXPECT_EQ(Get(enemy, Builtin::path_index) < 0, c.ended) << ToIndex(kind);
            // While the path runs the rate is a tenth of the path speed, 2 * 0.1 = 0.2. Once it
            // has ended the rate comes from the enemy's own speed, which is read after the step
            // because the script may have changed it.
            const double rate = c.ended ? Get(enemy, Builtin::speed) * 0.1 : 0.2;
            // Only the gunner's rate is compared here; for the melee kind the condition holds by
            // itself, and its animation has a test of its own further down.
            EXPECT_TRUE(!gun || Get(enemy, Builtin::image_speed) == rate);
            gml::instance_destroy(enemy);
        }
    }
}

// No player is placed, which is the whole condition under test. The kinds are a mix of gun, melee,
// patrol, fat and bulletproof ones because they reach the calm stop through different step
// functions, and a full Step lets each take its own.
TEST_F(EnemySteps, WithoutAPlayerNoScriptRunsAndEveryKindStandsCalm)
{
    const ObjectId kinds[] = {ObjectId::objGangGunRandom,     ObjectId::objTrooperGunStatic,
                              ObjectId::objGuardGunRandom,    ObjectId::objCartelMeleePatrol,
                              ObjectId::objPoliceMeleeRandom, ObjectId::objMafiaMeleeRandom,
                              ObjectId::objGangGunPatrol,     ObjectId::objMafiaFat,
                              ObjectId::objTrooperFat,        ObjectId::objBulletproofStatic};
    std::vector<GMLInstance*> enemies;
    for (ObjectId kind : kinds) {
        GMLInstance* enemy = Put(kind, 200, 200);
        Set(enemy, VariableId::alert_state, 2);
        Set(enemy, Builtin::speed, 3);
        // A running countdown serves as the witness: a behaviour script that ran would have
        // lowered it, so finding 5 afterwards shows that the step left before the script.
        Set(enemy, VariableId::alert_countdown, 5);
        enemies.push_back(enemy);
    }
    Step();
    for (GMLInstance* enemy : enemies) {
        SCOPED_TRACE(Get(enemy, Builtin::object_index));
        EXPECT_EQ(Get(enemy, VariableId::alert_state), 0);
        EXPECT_EQ(Get(enemy, Builtin::speed), 0);
        EXPECT_EQ(Get(enemy, VariableId::alert_countdown), 5) << "the behaviour script did not run";
    }
}

// The count is written under one name and read back under the other, which works only while both
// names stand for the same slot. From 2 it goes to 1 and 0 in the first two steps with the enemy
// still calm; the third step finds 0, alerts it and leaves -1. From then on -1 means that no wake
// is pending, and it must not be counted down further.
TEST_F(EnemySteps, TheWakeCountTheSharedScriptsGiveAlertsTheEnemyWhenItRunsOut)
{
    // In clear sight, so that the alerted gunners stay alerted; their own
    // sight tests wait.
    Put(ObjectId::objPlayerParent, 250, 100);
    for (ObjectId kind : {ObjectId::objGangGunRandom, ObjectId::objGangMeleeRandom, ObjectId::objGangGunPatrol}) {
        SCOPED_TRACE(ToIndex(kind));
        GMLInstance* enemy = Put(kind, 100, 100);
        Set(enemy, VariableId::sight_timer, 100);
        // The shared chase scripts' name of the same variable.
        Set(enemy, VariableId::wake_countdown, 2);
        Step(2);
        EXPECT_EQ(Get(enemy, VariableId::alert_state), 0);
        EXPECT_EQ(Get(enemy, VariableId::alert_countdown), 0);
        Step();
        EXPECT_EQ(Get(enemy, VariableId::alert_state), 1);
        EXPECT_EQ(Get(enemy, VariableId::alert_countdown), -1);
        Step();
        EXPECT_EQ(Get(enemy, VariableId::alert_countdown), -1) << "it rests at -1";
        gml::instance_destroy(enemy);
    }
}

// The attack sprite 193 plays at 0.5 whatever the motion. Otherwise the rate is a tenth of the
// speed, or of the path speed on a path. The halted row fixes an order as well: the enemy enters
// with speed 2, which would give 0.2, and ends at 0.0, so the script has to stop it before the
// rate is worked out in the same call.
TEST_F(EnemySteps, TheMeleeAnimationFollowsTheAttackSpriteOrTheMotion)
{
    Put(ObjectId::objPlayerParent, 600, 400);
    struct Case {
        const char* name;
        double sprite, speed;
        bool onPath;
        double halted, imageSpeed;
    } cases[] = {
        {"an attack sprite", 193, 2, false, 0, 0.5},
        {"walking", 204, 2, false, 0, 0.2},
        {"standing", 204, 0, false, 0, 0.0},
        {"halted: the script stops it", 204, 2, false, 1, 0.0},
        {"on a path at path speed 2", 204, 0, true, 0, 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* enemy = Put(ObjectId::objGangMeleeRandom, 100, 100);
        Set(enemy, Builtin::sprite_index, c.sprite);
        Set(enemy, VariableId::halted, c.halted);
        Set(enemy, Builtin::speed, c.speed);
        if (c.onPath) OnPath(enemy, 0.5);
        enemy_melee_step(enemy, enemy);
        EXPECT_NEAR(Get(enemy, Builtin::image_speed), c.imageSpeed, 1e-9);
        gml::instance_destroy(enemy);
    }
}

// Freezing puts the state aside in saved_state and sets state and speed to 0; once the actor is
// gone the saved values go back and are cleared to 0.
TEST_F(EnemySteps, TheMafiaRandomMeleeKindFreezesWhileTheSceneActorIsThereAndResumesAfter)
{
    Put(ObjectId::objPlayerParent, 600, 400);
    GMLInstance* enemy = Put(ObjectId::objMafiaMeleeRandom, 100, 100);
    Set(enemy, VariableId::alert_state, 2);
    Set(enemy, Builtin::speed, 3);
    GMLInstance* actor = Put(ObjectId::objSceneCameraActor, 400, 400);
    enemy_melee_step(enemy, enemy);
    EXPECT_EQ(Get(enemy, VariableId::alert_state), 0);
    EXPECT_EQ(Get(enemy, Builtin::speed), 0);
    // The second frozen call meets an enemy whose state is already 0. Saving without looking at
    // that would replace the 2 with 0, and the enemy would wake up calm.
    enemy_melee_step(enemy, enemy);
    EXPECT_EQ(Get(enemy, VariableId::saved_state), 2) << "a calm frozen enemy saves nothing over it";
    gml::instance_destroy(actor);
    Step();
    // Back in state 2 (the player seen through a blocker), the step starts
    // the search at once.
    EXPECT_EQ(Get(enemy, VariableId::alert_state), 3);
    EXPECT_EQ(Get(enemy, VariableId::saved_state), 0);
    EXPECT_EQ(Get(enemy, VariableId::saved_speed), 0);
}

// Two rows are there as controls: guards in mode 3 and a gang gunner in mode 4 both react, so it
// takes the guard kind and mode 4 together to keep the script from running.
TEST_F(EnemySteps, InThePlayersModeFourTheGuardKindsLeaveThePlayerAlone)
{
    // In clear sight, so that an alerted gunner stays alerted.
    GMLInstance* player = Put(ObjectId::objPlayerModeCharacter, 250, 100);
    struct Case {
        ObjectId kind;
        double mode;
        bool scriptRuns;
    } cases[] = {
        {ObjectId::objGuardGunRandom, 4, false},   {ObjectId::objGuardGunStatic, 4, false},
        {ObjectId::objGuardMeleeRandom, 4, false}, {ObjectId::objGuardMeleePatrol, 4, false},
        {ObjectId::objGuardGunPatrol, 4, false},   {ObjectId::objGuardGunRandom, 3, true},
        {ObjectId::objGuardMeleePatrol, 3, true},  {ObjectId::objGangGunRandom, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << ToIndex(c.kind) << " in mode " << c.mode);
        Set(player, VariableId::character_mode, c.mode);
        GMLInstance* enemy = Put(c.kind, 100, 100);
        // A count of 0 alerts the enemy in the very next step if its script runs, so the state
        // after one step tells directly whether it did.
        Set(enemy, VariableId::alert_countdown, 0);
        Step();
        EXPECT_EQ(Get(enemy, VariableId::alert_state), c.scriptRuns ? 1 : 0);
        gml::instance_destroy(enemy);
    }
}

// Health 5 counts as unhurt and 4 as wounded. A wounded one loses 1 from its countdown in a step,
// 100 to 99, and one that starts the step at 0 changes to its kind's death sprite with the
// countdown left at 0. In the death sprite the bleeding no longer counts, so 30 stays 30.
TEST_F(EnemySteps, AWoundedFatEnemyBleedsItsCountdownDownAndFalls)
{
    Put(ObjectId::objPlayerParent, 600, 400);
    struct Case {
        const char* name;
        ObjectId kind;
        double health, bleed, sprite;
        double bleedAfter, spriteAfter;
    } cases[] = {
        {"unhurt", ObjectId::objMafiaFat, 5, 100, 70, 100, 70},
        {"wounded", ObjectId::objMafiaFat, 4, 100, 70, 99, 70},
        {"wounded, counted out: it falls", ObjectId::objMafiaFat, 4, 0, 70, 0, 2599},
        {"already in its death sprite", ObjectId::objMafiaFat, 4, 30, 2599, 30, 2599},
        {"the trooper gunner", ObjectId::objTrooperFat, 2, 0, 1161, 0, 1166},
        {"the police fat kind", ObjectId::objPoliceFat, 1, 0, 1551, 0, 1573},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* enemy = Put(c.kind, 100, 100);
        Set(enemy, Builtin::sprite_index, c.sprite);
        // Frame 4 is neither the start nor the expected frame 1, so the check below can pass only
        // if the fall sets the frame itself.
        Set(enemy, Builtin::image_index, 4);
        Set(enemy, VariableId::health, c.health);
        Set(enemy, VariableId::bleed_timer, c.bleed);
        // The trooper gunner has a step function of its own; the other kinds in the table share
        // enemy_fat_step.
        if (c.kind == ObjectId::objTrooperFat) enemy_trooper_fat_step(enemy, enemy);
        else enemy_fat_step(enemy, enemy);
        EXPECT_EQ(Get(enemy, VariableId::bleed_timer), c.bleedAfter);
        EXPECT_EQ(Get(enemy, Builtin::sprite_index), c.spriteAfter);
        if (c.spriteAfter != c.sprite) {
            EXPECT_EQ(Get(enemy, Builtin::image_index), 1) << "it lies down at frame 1";
            EXPECT_EQ(Get(enemy, Builtin::image_speed), 0);
        }
        gml::instance_destroy(enemy);
    }
}

// The frame advances by 0.2 a step: from 10 four steps give 10.8, and the three after that carry
// it to 11 and past it, where the enemy is replaced by its corpse. The two trooper kinds leave the
// same corpse sprite, 1165, and differ in the frame, 0 or 1 for one and 4 for the other.
TEST_F(EnemySteps, AFallenFatEnemyPlaysItsDyingAnimationAndLeavesItsCorpseAnd800Points)
{
    Put(ObjectId::objPlayerParent, 600, 400);
    struct Case {
        ObjectId kind;
        double dying, corpse;
        double lowestFrame, highestFrame;  // the corpse's frame, a random whole number between
    } cases[] = {
        {ObjectId::objMafiaFat, 2599, 2598, 1, 3},      {ObjectId::objGangFat, 2190, 2188, 1, 3},
        {ObjectId::objPoliceFat, 1573, 1571, 1, 3},     {ObjectId::objFatAlt, 3684, 3681, 1, 3},
        {ObjectId::objTrooperFatAlt, 1166, 1165, 0, 1}, {ObjectId::objTrooperFat, 1266, 1165, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToIndex(c.kind));
        // Score and kill points are globals that outlive the enemy, so they are put back for every
        // row; 100 + 800 = 900 shows that the points are added to the score, not written over it.
        script::set_global(GlobalSlot::score, 100);
        script::set_global(GlobalSlot::kill_points, 0);
        GMLInstance* enemy = Put(c.kind, 120, 90);
        Set(enemy, Builtin::sprite_index, c.dying);
        Set(enemy, Builtin::image_index, 10);
        Set(enemy, Builtin::direction, 30);
        Set(enemy, Builtin::speed, 0);
        Step(4);
        // This has to hold before the enemy is read again, because an enemy that died early would
        // leave the pointer with nothing behind it.
        ASSERT_EQ(All(c.kind).size(), 1u) << "still dying below the last frame";
        EXPECT_NEAR(Get(enemy, Builtin::image_index), 10.8, 1e-9);
        EXPECT_EQ(Get(enemy, Builtin::speed), 0);
        Step(3);
        // From here on only the corpse and the popup are read, since the enemy's instance is gone.
        EXPECT_TRUE(All(c.kind).empty()) << "gone at its last frame";
        const std::vector<GMLInstance*> corpses = All(ObjectId::objEnemyCorpse);
        ASSERT_EQ(corpses.size(), 1u);
        EXPECT_EQ(Get(corpses[0], Builtin::sprite_index), c.corpse);
        // The angle is the plain difference, 30 - 180 = -150, and is not wrapped to 210.
        EXPECT_EQ(Get(corpses[0], Builtin::image_angle), -150) << "its direction - 180";
        const double frame = Get(corpses[0], Builtin::image_index);
        EXPECT_TRUE(frame >= c.lowestFrame && frame <= c.highestFrame && frame == std::floor(frame)) << frame;
        const std::vector<GMLInstance*> popups = All(ObjectId::objComboScorePopup);
        ASSERT_EQ(popups.size(), 1u);
        script::Value text;
        gml::value_set(text.get(), script::slot(popups[0], VariableId::points_text));
        EXPECT_EQ(text.Text(), "800pts");
        EXPECT_EQ(script::global_number(GlobalSlot::score), 900);
        EXPECT_EQ(script::global_number(GlobalSlot::kill_points), 800);
        Clear(ObjectId::objEnemyCorpse);
        Clear(ObjectId::objComboScorePopup);
        Step();
    }
}

// With a bullet about, the block advances by 0.5, 2.75 to 3.25, but stands still when the step
// finds it at exactly frame 3. Without one the frames go on by 0.25. The last frame is shown
// before the sprite changes: 4.75 becomes 5 in one step, and only a step that begins at 5 moves on
// to sprite 3287 at frame 0. Leaving the block keeps frame 15, while leaving the opening starts
// again at 0.
TEST_F(EnemySteps, ABulletproofEnemyPlaysItsBlockAndOpeningOnTheSpot)
{
    Put(ObjectId::objPlayerParent, 600, 400);
    struct Case {
        const char* name;
        ObjectId kind;
        double sprite, frame;
        bool bullet;
        double spriteAfter, frameAfter;
    } cases[] = {
        {"blocking a bullet", ObjectId::objBulletproofMelee, 3286, 2.75, true, 3286, 3.25},
        {"holding at frame 3", ObjectId::objBulletproofMelee, 3286, 3, true, 3286, 3},
        {"playing on after the bullets", ObjectId::objBulletproofMeleeAlt, 3972, 14.75, false, 3972, 15},
        {"leaving the block", ObjectId::objBulletproofStatic, 3976, 15, false, 3977, 15},
        {"opening", ObjectId::objBulletproofStatic, 3288, 4.75, false, 3288, 5},
        {"leaving the opening", ObjectId::objBulletproofStatic, 3288, 5, false, 3287, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* enemy = Put(c.kind, 100, 100);
        Set(enemy, Builtin::sprite_index, c.sprite);
        Set(enemy, Builtin::image_index, c.frame);
        Set(enemy, Builtin::x, -20);  // outside the room: no turn back while it blocks
        props::set_hspeed(enemy, -2);
        // The bullet lies at the enemy's own place, so its distance cannot decide the case; rows
        // without a bullet keep a null pointer, which the clean-up below checks for.
        GMLInstance* bullet = c.bullet ? Put(ObjectId::objPlayerBullet, -20, 100) : nullptr;
        bulletproof_step(enemy, enemy);
        EXPECT_EQ(Get(enemy, Builtin::sprite_index), c.spriteAfter);
        EXPECT_NEAR(Get(enemy, Builtin::image_index), c.frameAfter, 1e-9);
        // A step that applied the room edge would have made this 2, as in the first test, so -2
        // shows that the turn is left out in these rows.
        EXPECT_DOUBLE_EQ(HSpeed(enemy), -2);
        gml::instance_destroy(enemy);
        if (bullet) gml::instance_destroy(bullet);
    }
}

}  // namespace
