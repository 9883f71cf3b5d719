// The enemy kinds' creation: every row of the create member table (the
// create script's mark, the weapon re-roll from the tested sprite or always,
// the rounds of the final sprite, the fat kinds' writes after the script),
// the create scripts' members, and the ammunition table.
#include <cstdint>
#include <set>
#include <vector>

#include "Software/Code/characters/enemies/EnemyCreation.h"
#include "Software/Code/kit/characters/EnemyCreateScripts.h"
#include "tests/support/worlds/EnemyWorld.h"

namespace {

using namespace enemies_test;

// The tests create enemies in large numbers and destroy them again, because several sprites and
// start values vary from one creation to the next.
class EnemyCreation : public EnemyWorld {
protected:
    // A kind created with the sprite the level gives it: its create
    // handler runs again on the instance showing that sprite, as on a room's
    // instance whose creation code gave it.
    GMLInstance* CreateShowing(ObjectId kind, double sprite)
    {
        // Put already runs the creation once, with the kind's default sprite. The second run,
        // after the sprite is set, is the one the tests look at, so it has to overwrite whatever
        // the first one chose.
        GMLInstance* placed = Put(kind, 100, 100);
        Set(placed, Builtin::sprite_index, sprite);
        enemy_create(placed, placed);
        return placed;
    }
};

// How a kind's create script shows: the fire delay, and the speed of the
// walking scripts.
enum class Script { GunA, MeleeA, RandomTimer, RandomTimerB, Pathing, Tough, Countdown, Still };

TEST_F(EnemyCreation, EveryKindRunsItsScriptThenPicksItsWeaponThenLoadsItsRounds)
{
    // A row with several outcomes picks its weapon anew; one with a single outcome keeps its
    // sprite or is given a fixed one. For example, objMafiaGunPatrol placed with 70 may end with
    // 70, 69, 68 or 1500, but placed with 75 it stays 75. objTrooperGunRandom placed with 1118
    // always ends with 1117.
    struct Case {
        ObjectId kind;
        Script script;
        double placed;
        // This must be the exact set: a sprite outside it fails the row, and so does one in it
        // that never turns up.
        std::set<double> outcomes;  // the sprites it may end with
        bool ammo;                  // the rounds of the final sprite are loaded
    } cases[] = {
        {ObjectId::objMafiaGunPatrol, Script::GunA, 70, {70, 69, 68, 1500}, true},
        {ObjectId::objMafiaGunPatrol, Script::GunA, 75, {75}, true},
        {ObjectId::objMafiaGunRandom, Script::RandomTimer, 70, {70, 69, 68, 1500}, true},
        {ObjectId::objMafiaGunStatic, Script::Pathing, 70, {70, 69, 68, 1500}, true},
        {ObjectId::objMafiaMeleePatrol, Script::MeleeA, 66, {73, 66, 67}, false},
        {ObjectId::objMafiaMeleeRandom, Script::RandomTimer, 66, {73, 66, 67}, false},
        {ObjectId::objMafiaMeleeRandom, Script::RandomTimer, 74, {74}, false},
        {ObjectId::objGangGunPatrol, Script::GunA, 201, {208, 206, 201}, true},
        {ObjectId::objGangGunRandom, Script::RandomTimer, 201, {208, 206, 201}, true},
        {ObjectId::objGangGunStatic, Script::Pathing, 208, {208, 206, 201}, true},
        {ObjectId::objGangGunStatic, Script::Pathing, 201, {201}, true},
        {ObjectId::objGangMeleePatrol, Script::MeleeA, 1, {204, 203, 205, 202}, false},
        {ObjectId::objGangMeleeRandom, Script::RandomTimer, 1, {204, 203, 205, 202}, false},
        {ObjectId::objCartelGunPatrol, Script::GunA, 2291, {2291, 2293, 2288, 2294}, true},
        {ObjectId::objCartelGunPatrol, Script::GunA, 2294, {2294}, true},
        {ObjectId::objCartelGunRandom, Script::RandomTimer, 2291, {2291, 2293, 2288, 2294}, true},
        {ObjectId::objCartelGunStatic, Script::Pathing, 2291, {2291, 2288, 2293, 2294}, true},
        {ObjectId::objCartelMeleePatrol, Script::MeleeA, 2290, {2289, 2290, 2292}, false},
        {ObjectId::objCartelMeleePatrol, Script::MeleeA, 2292, {2292}, false},
        {ObjectId::objGuardMeleePatrol, Script::MeleeA, 2290, {2289, 2290, 2292}, false},
        {ObjectId::objCartelMeleeRandom, Script::RandomTimerB, 2292, {2289, 2290, 2292}, false},
        {ObjectId::objCartelMeleeRandom, Script::RandomTimerB, 2290, {2290}, false},
        {ObjectId::objPoliceGunPatrol, Script::GunA, 1, {1551, 1558}, true},
        {ObjectId::objPoliceGunRandom, Script::RandomTimer, 1, {1551, 1558}, true},
        {ObjectId::objPoliceGunStatic, Script::Pathing, 1, {1551, 1558}, true},
        {ObjectId::objPoliceMeleePatrol, Script::MeleeA, 1553, {1553}, false},
        {ObjectId::objPoliceMeleeRandom, Script::RandomTimer, 1553, {1553}, false},
        {ObjectId::objGuardMeleeRandom, Script::RandomTimer, 2681, {2681}, false},
        {ObjectId::objTrooperMeleeRandom, Script::RandomTimer, 1118, {1118}, false},
        {ObjectId::objSoloMeleeRandom, Script::RandomTimer, 32, {32}, false},
        {ObjectId::objTrooperGunPatrol, Script::GunA, 1117, {1117}, true},
        {ObjectId::objTrooperGunPatrol, Script::GunA, 1118, {1118}, true},
        {ObjectId::objTrooperGunRandom, Script::RandomTimer, 1118, {1117}, true},
        {ObjectId::objTrooperGunStatic, Script::Pathing, 1117, {1117}, true},
        {ObjectId::objGuardGunPatrol, Script::GunA, 2679, {2679, 2680}, true},
        {ObjectId::objGuardGunRandom, Script::RandomTimer, 2679, {2679, 2680}, true},
        {ObjectId::objGuardGunStatic, Script::Pathing, 2679, {2679, 2680}, true},
        {ObjectId::objUnlistedMeleePatrol, Script::MeleeA, 3578, {3577, 3575, 3578, 3632}, false},
        {ObjectId::objUnlistedMeleeRandom, Script::RandomTimerB, 3575, {3577, 3575, 3578, 3632}, false},
        {ObjectId::objUnlistedMeleeRandomTwin, Script::RandomTimerB, 3575, {3577, 3575, 3578, 3632}, false},
        {ObjectId::objUnlistedGunPatrol, Script::GunA, 3576, {3576, 3674}, true},
        {ObjectId::objUnlistedGunRandom, Script::RandomTimer, 3576, {3576, 3674}, true},
        {ObjectId::objUnlistedGunStatic, Script::Pathing, 3576, {3576, 3674}, true},
        {ObjectId::objTrooperFatAlt, Script::Tough, 1117, {1117}, true},
        {ObjectId::objPoliceFat, Script::Tough, 1551, {1551}, true},
        {ObjectId::objGangFat, Script::Tough, 1, {1}, true},
        {ObjectId::objMafiaFat, Script::Tough, 70, {70}, true},
        {ObjectId::objFatAlt, Script::Tough, 1, {1}, true},
        {ObjectId::objTrooperFat, Script::Countdown, 1161, {1161}, true},
        {ObjectId::objBulletproofMelee, Script::Still, 3977, {3977}, false},
        {ObjectId::objBulletproofMeleeAlt, Script::Still, 3977, {3977}, false},
        {ObjectId::objBulletproofStatic, Script::Still, 3977, {3977}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "object " << ToIndex(c.kind) << " placed with sprite " << c.placed);
        std::set<double> seen;
        // Forty creations make a missing outcome very unlikely. With four equally likely sprites,
        // the chance that any one of them fails to appear is about 1 in 25,000.
        for (int32_t n = 0; n < 40; ++n) {
            GMLInstance* enemy = CreateShowing(c.kind, c.placed);
            ASSERT_NE(enemy, nullptr);
            const double sprite = Get(enemy, Builtin::sprite_index);
            seen.insert(sprite);
            // The rounds are looked up for the sprite after the pick, which checks the order of
            // the two steps. A objMafiaGunPatrol placed with 70 that ends with 68 must hold 2
            // rounds, not the 20 that belong to 70.
            const double rounds = enemy_ammo_of_sprite(sprite);
            // A negative lookup means that the table has no rounds for the sprite. The enemy then
            // keeps the 0 from its create script, even in a row marked as loading ammunition.
            EXPECT_EQ(Get(enemy, VariableId::ammo), c.ammo && rounds >= 0 ? rounds : 0);
            // Two different scripts make the fat kinds. Both end with health 5, but the bleed and
            // blast variables are checked only for the Tough one.
            const bool fat = c.script == Script::Tough || c.script == Script::Countdown;
            EXPECT_EQ(Get(enemy, VariableId::health), fat ? 5 : 1);
            if (c.script == Script::Tough) {
                EXPECT_EQ(Get(enemy, VariableId::bleed_timer), 100);
                EXPECT_EQ(Get(enemy, VariableId::blasted), 0);
            }
            // The scripts left out here, MeleeA, RandomTimerB and Tough, leave the delay at 0.
            // That difference is what tells RandomTimer from RandomTimerB, which otherwise look
            // alike in this test.
            const bool fireDelay15 = c.script == Script::GunA || c.script == Script::RandomTimer ||
                                     c.script == Script::Pathing || c.script == Script::Countdown ||
                                     c.script == Script::Still;
            EXPECT_EQ(Get(enemy, VariableId::fire_delay), fireDelay15 ? 15 : 0);
            const bool walks = c.script == Script::GunA || c.script == Script::MeleeA || fat;
            // Wandering kinds may start either standing or walking, so both 0 and 1 are accepted
            // for them. Walking kinds must have speed 1, and the rest, Pathing and Still, must
            // have 0.
            const bool wanders = c.script == Script::RandomTimer || c.script == Script::RandomTimerB;
            const double speed = Get(enemy, Builtin::speed);
            const bool moves = speed == 1 || (wanders && speed == 0);
            EXPECT_TRUE(walks || wanders ? moves : speed == 0) << speed;
            // An alarm that is not running reads -1, so a value of 0 or more shows that the wander
            // is armed.
            EXPECT_TRUE(!wanders || Alarm(enemy, 0) >= 0) << "the first wander is armed";
            gml::instance_destroy(enemy);
        }
        EXPECT_EQ(seen, c.outcomes) << "the sprites it ended with over 40 creations";
        // The step comes after the whole row rather than after each creation, so up to 40
        // destroyed instances wait for it at a time.
        Step();  // the destroyed enemies go back to the pool
    }
}

TEST_F(EnemyCreation, TheCartelPatrolGunnerPicksEachWeaponAboutAQuarterOfTheTime)
{
    std::vector<int32_t> counts(4, 0);
    const double choices[] = {2291, 2293, 2288, 2294};
    // With equal chances each sprite is expected 100 times in 400, with a standard deviation of
    // about 8.7. The accepted range of 61 to 139 is about four and a half deviations to each side,
    // so a fair pick practically never fails while a clearly uneven one does.
    for (int32_t n = 0; n < 400; ++n) {
        GMLInstance* enemy = CreateShowing(ObjectId::objCartelGunPatrol, 2291);
        for (size_t i = 0; i < 4; ++i) counts[i] += Get(enemy, Builtin::sprite_index) == choices[i] ? 1 : 0;
        gml::instance_destroy(enemy);
    }
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(counts[i] > 60 && counts[i] < 140) << choices[i] << ": " << counts[i];
}

TEST_F(EnemyCreation, TheMafiaRandomMeleeKindStartsWithNothingSaved)
{
    GMLInstance* enemy = Put(ObjectId::objMafiaMeleeRandom, 100, 100);
    // The two values are made non-zero first, so the zeros checked below must have been written by
    // the creation itself and are not just the defaults of a new instance.
    Set(enemy, VariableId::saved_state, 2);
    Set(enemy, VariableId::saved_speed, 3);
    enemy_create(enemy, enemy);
    EXPECT_EQ(Get(enemy, VariableId::saved_state), 0);
    EXPECT_EQ(Get(enemy, VariableId::saved_speed), 0);
}

// The create scripts' members against the common set-up, on an enemy that
// stands at (40, 60) facing 30 degrees.
TEST_F(EnemyCreation, TheCreateScriptsDifferOnlyWhereTheirMembersDo)
{
    // A marker that none of the scripts writes. Where a row expects it back, the script must leave
    // that variable alone; any other expected value must have been written by the script.
    constexpr double kUnset = -77;
    struct Case {
        const char* name;
        void (*script)(GMLInstance*);
        double fireDelay, turnSign, hitPoints, playerVisibility, openingDone, hardHit, countdown;
        // The first flag marks scripts that leave the speed as it was, the second those that start
        // with a random wander. No row has both.
        bool keepsSpeed, wanders;
    } cases[] = {
        {"gun A", enemy_create_gun_a, 15, 1, 1, 1, 1, kUnset, kUnset, false, false},
        {"melee A", enemy_create_melee_a, 0, 1, 1, 1, 1, kUnset, kUnset, false, false},
        {"countdown", enemy_create_countdown, 15, 1, 1, 1, kUnset, 0, 100, false, false},
        {"tough", enemy_create_tough, 0, 1, 5, 1, kUnset, kUnset, 100, false, false},
        {"random timer", enemy_create_random_timer, 15, kUnset, 1, 1, 1, kUnset, kUnset, false, true},
        {"random timer B", enemy_create_random_timer_b, 0, kUnset, 1, kUnset, 1, kUnset, kUnset, false, true},
        {"pathing", enemy_create_pathing, 15, kUnset, 1, 1, 1, kUnset, kUnset, true, false},
        {"still", enemy_create_still, 15, kUnset, 1, 1, kUnset, kUnset, kUnset, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* enemy = Put(ObjectId::objEnemyParent, 40, 60);
        // Set before the script runs, because the script copies the current direction into the
        // start direction and the facing.
        Set(enemy, Builtin::direction, 30);
        // Put has already run a creation on this instance, so these variables may hold proper
        // values by now. Overwriting them with the marker keeps an old value from passing for one
        // the script wrote.
        for (VariableId v : {VariableId::turn_sign, VariableId::player_visibility, VariableId::opening_anim_done,
                             VariableId::hard_hit, VariableId::special_countdown, VariableId::ammo})
            Set(enemy, v, kUnset);
        // The script is called on its own, without the weapon pick and ammunition loading of
        // enemy_create. That is why the rounds must be 0 here for the gun scripts too.
        c.script(enemy);
        EXPECT_EQ(Get(enemy, VariableId::ammo), 0);
        EXPECT_EQ(Get(enemy, VariableId::fire_delay), c.fireDelay);
        EXPECT_EQ(Get(enemy, VariableId::alert_state), 0);
        EXPECT_EQ(Get(enemy, VariableId::turn_sign), c.turnSign);
        // This variable gets no marker, so each row names a real value: 5 for the tough script and
        // 1 for the others, the countdown script included. The 5 health that a countdown kind has
        // after its full creation is therefore not set through this variable.
        EXPECT_EQ(Get(enemy, VariableId::hit_points), c.hitPoints);
        EXPECT_EQ(Get(enemy, VariableId::player_visibility), c.playerVisibility);
        EXPECT_EQ(Get(enemy, VariableId::opening_anim_done), c.openingDone);
        EXPECT_EQ(Get(enemy, VariableId::hard_hit), c.hardHit);
        EXPECT_EQ(Get(enemy, VariableId::special_countdown), c.countdown);
        EXPECT_EQ(Get(enemy, VariableId::alert_countdown), -1);
        EXPECT_EQ(Get(enemy, VariableId::draw_yscale), 1);
        EXPECT_EQ(Get(enemy, VariableId::halted), 0);
        EXPECT_EQ(Get(enemy, VariableId::repath_timer), -1);
        EXPECT_EQ(Get(enemy, VariableId::sight_line_result), 1);
        EXPECT_EQ(Get(enemy, VariableId::enemy_start_x), 40);
        EXPECT_EQ(Get(enemy, VariableId::enemy_start_y), 60);
        EXPECT_EQ(Get(enemy, VariableId::start_direction), 30);
        EXPECT_EQ(Get(enemy, Builtin::image_speed), 0);
        // Both timers start somewhere in a half-open range: 0 up to but not including 30 for the
        // melee one, and 0 up to but not including 10 for the sight one.
        const double melee = Get(enemy, VariableId::melee_sight_timer), sight = Get(enemy, VariableId::sight_timer);
        EXPECT_TRUE(melee >= 0 && melee < 30) << melee;
        EXPECT_TRUE(sight >= 0 && sight < 10) << sight;
        const double speed = Get(enemy, Builtin::speed);
        // A wandering enemy has a random start, so only ranges can be checked: speed 0 or 1, and a
        // first alarm between 0 and 99 steps.
        if (c.wanders) {
            EXPECT_TRUE(speed == 0 || speed == 1) << speed;
            EXPECT_GE(Alarm(enemy, 0), 0);
            EXPECT_LT(Alarm(enemy, 0), 100);
        } else {
            // The fresh instance stands still, so a script that keeps the speed leaves 0 and the
            // others set 1.
            EXPECT_EQ(speed, c.keepsSpeed ? 0 : 1);
            EXPECT_EQ(Get(enemy, VariableId::facing), 30) << "the body faces the start direction";
        }
        gml::instance_destroy(enemy);
    }
}

TEST_F(EnemyCreation, TheMinimalScriptLeavesTheDrawingAndHitVariablesAlone)
{
    constexpr double kUnset = -77;
    GMLInstance* enemy = Put(ObjectId::objEnemyParent, 40, 60);
    // A speed other than 0 shows that this script stops the enemy, unlike the pathing and still
    // scripts, which leave the speed untouched.
    Set(enemy, Builtin::speed, 3);
    // These are variables that the full scripts write. Each is marked before the call and must
    // still hold the marker after it, so code that reads them cannot count on this script for a
    // start value.
    for (VariableId v : {VariableId::ammo, VariableId::sight_timer, VariableId::facing, VariableId::draw_yscale,
                         VariableId::halted, VariableId::hit_points, VariableId::player_visibility})
        Set(enemy, v, kUnset);
    enemy_create_minimal(enemy);
    for (VariableId v : {VariableId::ammo, VariableId::sight_timer, VariableId::facing, VariableId::draw_yscale,
                         VariableId::halted, VariableId::hit_points, VariableId::player_visibility})
        EXPECT_EQ(Get(enemy, v), kUnset) << ToIndex(v);
    EXPECT_EQ(Get(enemy, Builtin::speed), 0);
    // The full scripts store -1 here, so the two kinds of creation leave this timer in different
    // start states.
    EXPECT_EQ(Get(enemy, VariableId::repath_timer), 0) << "not -1";
    EXPECT_EQ(Get(enemy, VariableId::turn_sign), 1);
    EXPECT_EQ(Get(enemy, VariableId::alert_countdown), -1);
}

TEST_F(EnemyCreation, TheAmmunitionTableGivesEachWeaponItsRoundsAndLeavesOtherSprites)
{
    // The last two rows, 2290 and 66, are sprites without an entry: the 9 set before the call must
    // survive. Sprite 533 differs from them, since it has an entry of 0 and so the 9 must be
    // replaced.
    const double rows[][2] = {
        {206, 6},   {201, 15},  {208, 30},  {1117, 30}, {1161, 30}, {3977, 30}, {1101, 20}, {534, 100},
        {535, 6},   {536, 40},  {1092, 10}, {533, 0},   {69, 6},    {70, 20},   {75, 12},   {68, 2},
        {1500, 24}, {3224, 6},  {3217, 30}, {3231, 24}, {1558, 6},  {1551, 15}, {2288, 20}, {2291, 30},
        {2293, 6},  {2294, 12}, {2679, 6},  {2680, 6},  {3576, 6},  {3674, 6},  {2290, 9},  {66, 9},
    };
    // One enemy serves all the rows, because the function is tested purely on the sprite it shows
    // and the rounds it holds at that moment.
    GMLInstance* enemy = Put(ObjectId::objEnemyParent, 40, 60);
    for (const auto& [sprite, rounds] : rows) {
        SCOPED_TRACE(sprite);
        // Set again for every row, or a sprite without an entry would show the rounds of the row
        // before. No listed weapon has 9 rounds, so a 9 afterwards can only mean that nothing was
        // written.
        Set(enemy, VariableId::ammo, 9);
        Set(enemy, Builtin::sprite_index, sprite);
        enemy_ammo_by_sprite(enemy);
        EXPECT_EQ(Get(enemy, VariableId::ammo), rounds);
    }
}

}  // namespace
