// The enemies' small step checks: every opening-animation pair started,
// played to its end and cancelled, the animation refused under another
// faction, while a dead body lies or without a row; and the sprite tests
// (unarmed, fixed-rate attack, the player's strike-proof sprites).
#include <cstdint>

#include "Software/Code/enemy_scripts/StepChecks.h"
#include "tests/Software/Code/enemies/EnemyWorld.h"

namespace step_checks_test {

using namespace enemies_test;

using StepChecks = EnemyWorld;

// Enemies are put in a test room showing given sprites, and the step checks are called on them
// directly, one call standing for one game step. An opening animation is driven by three things on
// the enemy: its sprite, its image_index and opening_anim_done, which must be 0 for one to start.
// The tables pair each base sprite with its animation and each faction's parent with a kind that
// can be placed. Rooms are emptied between cases, because a dead body or a left-over player
// changes the answers.
struct Faction {
    ObjectId parent, kind;
};

constexpr Faction kFactions[] = {
    {ObjectId::objEnemyGangParent, ObjectId::objGangGunPatrol},
    {ObjectId::objEnemyMafiaParent, ObjectId::objMafiaGunPatrol},
    {ObjectId::objEnemyCartelParent, ObjectId::objCartelGunPatrol},
    {ObjectId::objEnemyTrooperParent, ObjectId::objTrooperGunPatrol},
    {ObjectId::objEnemyGuardParent, ObjectId::objGuardGunPatrol},
    {ObjectId::objEnemyPoliceParent, ObjectId::objPoliceGunPatrol},
    {ObjectId::objEnemyUnlistedFactionParent, ObjectId::objUnlistedGunPatrol},
};

struct Pair {
    ObjectId parent;
    int32_t base, animation;
};

// A row holds only for enemies under its parent; the same base sprite on another faction's enemy
// starts nothing.
constexpr Pair kPairs[] = {
    {ObjectId::objEnemyGangParent, 201, 4001},
    {ObjectId::objEnemyGangParent, 202, 4003},
    {ObjectId::objEnemyGangParent, 203, 4004},
    {ObjectId::objEnemyGangParent, 204, 4005},
    {ObjectId::objEnemyGangParent, 205, 4006},
    {ObjectId::objEnemyGangParent, 206, 4007},
    {ObjectId::objEnemyGangParent, 208, 4008},
    {ObjectId::objEnemyMafiaParent, 75, 4017},
    {ObjectId::objEnemyMafiaParent, 67, 4009},
    {ObjectId::objEnemyMafiaParent, 1500, 4013},
    {ObjectId::objEnemyMafiaParent, 73, 4014},
    {ObjectId::objEnemyMafiaParent, 66, 4011},
    {ObjectId::objEnemyMafiaParent, 69, 4016},
    {ObjectId::objEnemyMafiaParent, 68, 4012},
    {ObjectId::objEnemyMafiaParent, 70, 4015},
    {ObjectId::objEnemyCartelParent, 2294, 4021},
    {ObjectId::objEnemyCartelParent, 2290, 4024},
    {ObjectId::objEnemyCartelParent, 2288, 4022},
    {ObjectId::objEnemyCartelParent, 2289, 4023},
    {ObjectId::objEnemyCartelParent, 2291, 4025},
    {ObjectId::objEnemyCartelParent, 2293, 4027},
    {ObjectId::objEnemyCartelParent, 2292, 4026},
    {ObjectId::objEnemyTrooperParent, 1117, 4019},
    {ObjectId::objEnemyTrooperParent, 1118, 4020},
    {ObjectId::objEnemyGuardParent, 2679, 4031},
    {ObjectId::objEnemyGuardParent, 2680, 4032},
    {ObjectId::objEnemyGuardParent, 2681, 4033},
    {ObjectId::objEnemyPoliceParent, 1551, 4028},
    {ObjectId::objEnemyPoliceParent, 1553, 4030},
    {ObjectId::objEnemyPoliceParent, 1558, 4029},
    {ObjectId::objEnemyUnlistedFactionParent, 3575, 4034},
    {ObjectId::objEnemyUnlistedFactionParent, 3576, 4035},
    {ObjectId::objEnemyUnlistedFactionParent, 3577, 4036},
    {ObjectId::objEnemyUnlistedFactionParent, 3578, 4038},
    {ObjectId::objEnemyUnlistedFactionParent, 3632, 4039},
    {ObjectId::objEnemyUnlistedFactionParent, 3674, 4037},
};

// Every parent in kPairs has an entry in kFactions. A new faction needs one too, or its rows would
// be tried on the bare objEnemyParent.
ObjectId kind_of(ObjectId parent)
{
    for (const Faction& f : kFactions)
        if (f.parent == parent) return f.kind;
    return ObjectId::objEnemyParent;
}

// An enemy of the kind showing the sprite, its animation still to play.
GMLInstance* Showing(ObjectId kind, double sprite)
{
    GMLInstance* enemy = EnemyRuntime::Put(kind, 100, 100);
    EnemyRuntime::Set(enemy, Builtin::sprite_index, sprite);
    EnemyRuntime::Set(enemy, Builtin::image_index, 0);
    EnemyRuntime::Set(enemy, VariableId::opening_anim_done, 0);
    // A speed other than 0 makes it visible whether the check halts the enemy or lets it walk on.
    EnemyRuntime::Set(enemy, Builtin::speed, 1);
    return enemy;
}

TEST_F(StepChecks, EveryOpeningAnimationStartsPlaysToItsEndAndCancels)
{
    // Keeps a row from being lost unnoticed, since the loop would simply run over fewer pairs.
    ASSERT_EQ(std::size(kPairs), 36u);
    for (const Pair& pair : kPairs) {
        SCOPED_TRACE(testing::Message() << pair.base << " -> " << pair.animation);
        GMLInstance* enemy = Showing(kind_of(pair.parent), pair.base);
        enemy_opening_anim_step(enemy);
        EXPECT_EQ(Get(enemy, Builtin::sprite_index), pair.animation);
        // The first call both starts the animation and advances it, so the index is already one
        // step past 0.
        EXPECT_DOUBLE_EQ(Get(enemy, Builtin::image_index), 0.15);
        EXPECT_EQ(Get(enemy, Builtin::speed), 0) << "it stands to play it";
        EXPECT_EQ(Get(enemy, Builtin::image_speed), 0);
        EXPECT_EQ(enemy_in_opening_anim(enemy), 1);
        // Four frames at 0.15 a step: about 20 steps to the last frame.
        int32_t steps = 1;
        // The count starts at 1 for the call above, and the limit of 100 ends the loop if the
        // animation never finishes. The last frame, index 3, is reached after 3 / 0.15 = 20 steps;
        // the bounds below allow up to two more for rounding and the closing step. Playing the
        // last frame out as well would take 27.
        for (; Get(enemy, VariableId::opening_anim_done) == 0 && steps < 100; ++steps) {
            ASSERT_EQ(Get(enemy, Builtin::sprite_index), pair.animation) << "step " << steps;
            enemy_opening_anim_step(enemy);
        }
        EXPECT_GE(steps, 20);
        EXPECT_LE(steps, 22);
        EXPECT_EQ(Get(enemy, Builtin::sprite_index), pair.base);

        // Cancelled half way: the base sprite again, still to be played.
        Set(enemy, VariableId::opening_anim_done, 0);
        Set(enemy, Builtin::image_index, 0);
        // Five steps bring the index to 0.75, well short of the end, so the cancel meets a running
        // animation.
        for (int32_t step = 0; step < 5; ++step) enemy_opening_anim_step(enemy);
        ASSERT_EQ(Get(enemy, Builtin::sprite_index), pair.animation);
        enemy_opening_anim_cancel(enemy);
        EXPECT_EQ(Get(enemy, Builtin::sprite_index), pair.base);
        // Unlike a normal end, which sets the flag to 1, a cancel leaves it at 0, and that is what
        // lets the next step start the animation again.
        EXPECT_EQ(Get(enemy, VariableId::opening_anim_done), 0);
        EXPECT_EQ(enemy_in_opening_anim(enemy), 0);
        enemy_opening_anim_step(enemy);
        // Had the old index been kept, this would read 0.75 + 0.15 = 0.90.
        EXPECT_DOUBLE_EQ(Get(enemy, Builtin::image_index), 0.15) << "and it starts again from its first frame";
        gml::instance_destroy(enemy);
    }
}

// A refusal is final for the enemy: it sets opening_anim_done to 1 although nothing was played,
// and leaves sprite and speed as they were.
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
        // The refused start has just set the flag, so it is put back to 0 to send the step through
        // the same refusal.
        Set(enemy, VariableId::opening_anim_done, 0);
        enemy_opening_anim_step(enemy);
        EXPECT_EQ(Get(enemy, Builtin::sprite_index), c.sprite);
        EXPECT_EQ(Get(enemy, VariableId::opening_anim_done), 1);
        EXPECT_EQ(Get(enemy, Builtin::speed), 1) << "it walks on";
        gml::instance_destroy(enemy);
        if (body != nullptr) gml::instance_destroy(body);
        // The last case leaves a body, and the animation below could not start if it were still in
        // the room.
        Step();
    }
    // An animation already running is finished while the body lies.
    GMLInstance* enemy = Showing(ObjectId::objGangGunPatrol, 201);
    // This step must come before the body is put down, as a body only stops an animation from
    // starting.
    enemy_opening_anim_step(enemy);
    Put(ObjectId::objDeadBody, 10, 10);
    // 30 steps are more than the 20 to 22 a full animation takes.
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
    // The answer depends on the sprite shown as well as the one asked about: 201 counts as unarmed
    // while 2682 or 3579 is showing, but not while 201 itself is, and asking about 2682 while
    // showing 201 gives 0.
    for (const Case& c : unarmed) {
        SCOPED_TRACE(testing::Message() << "showing " << c.own << ", asked about " << c.sprite);
        Set(enemy, Builtin::sprite_index, c.own);
        EXPECT_EQ(enemy_sprite_is_unarmed(enemy, c.sprite), c.unarmed);
    }
    for (int32_t sprite :
         {192, 198, 199, 1120, 1162, 1447, 1448, 1450, 1451, 1456, 1552, 1559, 2297, 2302, 2304, 2305, 3583})
        EXPECT_EQ(sprite_is_fixed_rate_attack(sprite), 1) << sprite;
    // 193 lies between the listed 192 and 198, so the test must go by single sprites and not by a
    // range.
    for (int32_t sprite : {193, 201, 4001}) EXPECT_EQ(sprite_is_fixed_rate_attack(sprite), 0) << sprite;

    // Has to run before the players are put in the room.
    EXPECT_EQ(player_in_strike_proof_sprite(enemy), 0) << "no player";
    GMLInstance* player = Put(ObjectId::objPlayerParent, 50, 50);
    GMLInstance* second = Put(ObjectId::objPlayerParent, 60, 50);
    struct Proof {
        double first, second, proof;
    } proofs[] = {{1808, 1, 1}, {2346, 1, 1}, {1, 1808, 0}, {1807, 2346, 0}};
    // Only the first player made is looked at. The second stands nearer to the enemy, yet its 1808
    // or 2346 changes nothing, and 1807 shows that a neighbouring number does not count.
    for (const Proof& p : proofs) {
        Set(player, Builtin::sprite_index, p.first);
        Set(second, Builtin::sprite_index, p.second);
        EXPECT_EQ(player_in_strike_proof_sprite(enemy), p.proof) << p.first << " " << p.second;
    }
}

}  // namespace step_checks_test
