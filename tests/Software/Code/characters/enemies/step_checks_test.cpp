// The enemies' small step checks: every opening-animation sprite started
// from its one base sprite by exactly one faction, played to its end and
// cancelled, the animation refused under another faction, while a dead
// body lies or without a row; and the sprite tests
// (unarmed, fixed-rate attack, the player's strike-proof sprites).
#include <cstdint>
#include <set>
#include <vector>

#include "Software/Code/characters/enemy_scripts/StepChecks.h"
#include "tests/support/worlds/EnemyWorld.h"

namespace step_checks_test {

using namespace enemies_test;

using StepChecks = EnemyWorld;

// One row of the faction sweep: an enemy of `kind` stands in for its whole faction.
struct Faction {
    ObjectId parent, kind;
};

// The rows must name different factions. If one appeared twice, two candidates would play the same
// animation and the check for a second faction would fail.
constexpr Faction kFactions[] = {
    {ObjectId::objEnemyGangParent, ObjectId::objGangGunPatrol},
    {ObjectId::objEnemyMafiaParent, ObjectId::objMafiaGunPatrol},
    {ObjectId::objEnemyCartelParent, ObjectId::objCartelGunPatrol},
    {ObjectId::objEnemyTrooperParent, ObjectId::objTrooperGunPatrol},
    {ObjectId::objEnemyGuardParent, ObjectId::objGuardGunPatrol},
    {ObjectId::objEnemyPoliceParent, ObjectId::objPoliceGunPatrol},
    {ObjectId::objEnemyUnlistedFactionParent, ObjectId::objUnlistedGunPatrol},
};

// The opening-animation sprites: 4001, 4003 to 4009, 4011 to 4017 and 4019
// to 4039.
std::vector<int32_t> animation_sprites()
{
    std::vector<int32_t> sprites;
    // 39 numbers less the three left out make the 36 that the sweep asserts.
    for (int32_t sprite = 4001; sprite <= 4039; ++sprite)
        if (sprite != 4002 && sprite != 4010 && sprite != 4018) sprites.push_back(sprite);
    return sprites;
}

// An enemy of the kind showing the sprite, its animation still to play.
GMLInstance* Showing(ObjectId kind, double sprite)
{
    GMLInstance* enemy = EnemyRuntime::Put(kind, 100, 100);
    EnemyRuntime::Set(enemy, Builtin::sprite_index, sprite);
    EnemyRuntime::Set(enemy, Builtin::image_index, 0);
    EnemyRuntime::Set(enemy, VariableId::opening_anim_done, 0);
    // The speed tells the two outcomes apart: a started animation sets it to 0, a refused one
    // leaves it at 1.
    EnemyRuntime::Set(enemy, Builtin::speed, 1);
    return enemy;
}

TEST_F(StepChecks, EveryOpeningAnimationStartsPlaysToItsEndAndCancels)
{
    const std::vector<int32_t> animations = animation_sprites();
    // Checked before the sweep, because a shortened list would otherwise pass while covering fewer
    // sprites.
    ASSERT_EQ(animations.size(), 36u);
    std::set<double> bases;
    for (int32_t animation : animations) {
        // The lookup runs backwards, from animation to base; a negative result means that no row
        // has this animation.
        const double base = opening_anim_base_sprite(animation);
        SCOPED_TRACE(testing::Message() << base << " -> " << animation);
        ASSERT_GE(base, 0) << "every animation sprite has its base sprite";
        // insert() reports false for a base already seen. Two animations sharing a base would
        // leave it unclear which one an enemy showing that base should start.
        EXPECT_TRUE(bases.insert(base).second) << "one to one";
        // Exactly one faction plays it.
        GMLInstance* enemy = nullptr;
        for (const Faction& faction : kFactions) {
            GMLInstance* candidate = Showing(faction.kind, base);
            // A single call both tries the start and makes the first advance, so the sprite can be
            // judged right after it.
            enemy_opening_anim_step(candidate);
            if (Get(candidate, Builtin::sprite_index) == animation) {
                EXPECT_EQ(enemy, nullptr) << "a second faction plays it";
                // The matching candidate is kept alive for the rest of the pass, while the refused
                // ones are destroyed at once.
                enemy = candidate;
            } else {
                EXPECT_EQ(Get(candidate, Builtin::sprite_index), base);
                EXPECT_EQ(Get(candidate, VariableId::opening_anim_done), 1) << "no row: done at once";
                gml::instance_destroy(candidate);
            }
        }
        ASSERT_NE(enemy, nullptr);
        EXPECT_DOUBLE_EQ(Get(enemy, Builtin::image_index), 0.15);
        EXPECT_EQ(Get(enemy, Builtin::speed), 0) << "it stands to play it";
        // With image_speed at 0 the engine does not advance the frame as well; the 0.15 comes from
        // the step function alone.
        EXPECT_EQ(Get(enemy, Builtin::image_speed), 0);
        EXPECT_EQ(enemy_in_opening_anim(enemy), 1);
        // Four frames at 0.15 a step: about 20 steps to the last frame.
        int32_t steps = 1;
        // The count starts at 1 for the call made in the faction loop. The sprite is asserted
        // before each further call, so the call that restores the base sprite is not tested
        // against the animation. The cap of 100 turns an animation that never ends into a failure
        // instead of a hang.
        for (; Get(enemy, VariableId::opening_anim_done) == 0 && steps < 100; ++steps) {
            ASSERT_EQ(Get(enemy, Builtin::sprite_index), animation) << "step " << steps;
            enemy_opening_anim_step(enemy);
        }
        // From frame 0 to frame 3 at 0.15 a step is 20 steps; the two spare ones allow for
        // rounding in the repeated addition and for the ending step.
        EXPECT_GE(steps, 20);
        EXPECT_LE(steps, 22);
        EXPECT_EQ(Get(enemy, Builtin::sprite_index), base);

        // Cancelled half way: the base sprite again, still to be played.
        Set(enemy, VariableId::opening_anim_done, 0);
        // The finished run left the done flag set, so flag and frame both go back to 0 before the
        // animation can start again.
        Set(enemy, Builtin::image_index, 0);
        // Five calls bring the frame to about 0.75, well short of the end, so the cancel meets a
        // running animation.
        for (int32_t step = 0; step < 5; ++step) enemy_opening_anim_step(enemy);
        ASSERT_EQ(Get(enemy, Builtin::sprite_index), animation);
        enemy_opening_anim_cancel(enemy);
        EXPECT_EQ(Get(enemy, Builtin::sprite_index), base);
        // This is where a cancel differs from a finished run: the flag stays 0, so the next step
        // may start the animation over.
        EXPECT_EQ(Get(enemy, VariableId::opening_anim_done), 0);
        EXPECT_EQ(enemy_in_opening_anim(enemy), 0);
        enemy_opening_anim_step(enemy);
        EXPECT_DOUBLE_EQ(Get(enemy, Builtin::image_index), 0.15) << "and it starts again from its first frame";
        gml::instance_destroy(enemy);
        Step();
    }
    // The refusal test below relies on base 201 having an animation; without it, its refusals
    // would prove nothing.
    EXPECT_EQ(bases.count(201), 1u) << "the GANG pistol gunner's among them";
}

// Each case departs from a pair that does start, a GANG gun patrol showing 201, in one respect:
// the kind, the sprite or the body in the room.
TEST_F(StepChecks, NoOpeningAnimationStartsUnderAnotherFactionWithoutARowOrWhileADeadBodyLies)
{
    struct Case {
        const char* name;
        ObjectId kind;
        double sprite;
        bool deadBody;
    } cases[] = {
        {"a GANG sprite on a MAFIA enemy", ObjectId::objMafiaGunPatrol, 201, false},
        {"a sprite without a row", ObjectId::objGangGunPatrol, 200, false},
        {"a kind outside the factions", ObjectId::objBulletproofStatic, 201, false},
        {"a dead body in the room", ObjectId::objGangGunPatrol, 201, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* body = c.deadBody ? Put(ObjectId::objDeadBody, 10, 10) : nullptr;
        GMLInstance* enemy = Showing(c.kind, c.sprite);
        EXPECT_EQ(enemy_opening_anim_start(enemy), 0);
        EXPECT_EQ(Get(enemy, VariableId::opening_anim_done), 1);
        // The refused start has already set the flag. It is cleared so that the step has to reach
        // its own refusal and not just find the animation done.
        Set(enemy, VariableId::opening_anim_done, 0);
        enemy_opening_anim_step(enemy);
        EXPECT_EQ(Get(enemy, Builtin::sprite_index), c.sprite);
        EXPECT_EQ(Get(enemy, VariableId::opening_anim_done), 1);
        EXPECT_EQ(Get(enemy, Builtin::speed), 1) << "it walks on";
        gml::instance_destroy(enemy);
        if (body != nullptr) gml::instance_destroy(body);
        Step();
    }
    // An animation already running is finished while the body lies.
    GMLInstance* enemy = Showing(ObjectId::objGangGunPatrol, 201);
    // The start comes before the body is put down, so the body meets an animation that is already
    // running.
    enemy_opening_anim_step(enemy);
    Put(ObjectId::objDeadBody, 10, 10);
    // 30 calls outlast the roughly 20 steps of the animation; the surplus ones must leave the base
    // sprite and the flag alone.
    for (int32_t step = 0; step < 30; ++step) enemy_opening_anim_step(enemy);
    EXPECT_EQ(Get(enemy, Builtin::sprite_index), 201);
    EXPECT_EQ(Get(enemy, VariableId::opening_anim_done), 1);
}

TEST_F(StepChecks, TheSpriteTests)
{
    GMLInstance* enemy = Put(ObjectId::objGangGunPatrol, 100, 100);
    struct Case {
        double own, sprite, unarmed;
    } unarmed[] = {
        {201, 32, 1},   {201, 1453, 1}, {201, 3218, 1}, {201, 207, 1},  {201, 1116, 1}, {201, 1550, 1},
        {201, 2295, 1}, {2682, 201, 1}, {3579, 201, 1}, {201, 2682, 0}, {201, 3579, 0}, {201, 201, 0},
    };
    // Most sprites count when asked about, but 2682 and 3579 count when the enemy itself shows
    // them: 2682 shown with 201 asked gives 1, the reverse gives 0.
    for (const Case& c : unarmed) {
        SCOPED_TRACE(testing::Message() << "showing " << c.own << ", asked about " << c.sprite);
        Set(enemy, Builtin::sprite_index, c.own);
        EXPECT_EQ(enemy_sprite_is_unarmed(enemy, c.sprite), c.unarmed);
    }
    for (int32_t sprite :
         {192, 198, 199, 1120, 1162, 1447, 1448, 1450, 1451, 1456, 1552, 1559, 2297, 2302, 2304, 2305, 3583})
        EXPECT_EQ(sprite_is_fixed_rate_attack(sprite), 1) << sprite;
    // 193 lies between the listed 192 and 198, so a plain range test would wrongly accept it.
    for (int32_t sprite : {193, 201, 4001}) EXPECT_EQ(sprite_is_fixed_rate_attack(sprite), 0) << sprite;

    EXPECT_EQ(player_in_strike_proof_sprite(enemy), 0) << "no player";
    GMLInstance* player = Put(ObjectId::objPlayerParent, 50, 50);
    GMLInstance* second = Put(ObjectId::objPlayerParent, 60, 50);
    struct Proof {
        double first, second, proof;
    } proofs[] = {{1808, 1, 1}, {2346, 1, 1}, {1, 1808, 0}, {1807, 2346, 0}};
    for (const Proof& p : proofs) {
        // The first player instance decides alone: 1808 on the first gives 1, but 1808 on the
        // second with 1 on the first gives 0.
        Set(player, Builtin::sprite_index, p.first);
        Set(second, Builtin::sprite_index, p.second);
        EXPECT_EQ(player_in_strike_proof_sprite(enemy), p.proof) << p.first << " " << p.second;
    }
}

}  // namespace step_checks_test
