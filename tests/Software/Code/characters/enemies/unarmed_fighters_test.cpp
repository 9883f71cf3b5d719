// The stun attacker and the unarmed brawler through the real update phases:
// the attacker's reach at 28 and 28.5 pixels, its 31-step cadence over its
// three attacks and the retreat after them, an attack left to finish; the
// brawler that fetches the bat and becomes an armed kind, that never saw
// the player, that keeps its distance without a bat, that punches in its
// stance, and that does nothing while a dead body lies in the room; and
// both without a player character.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Software/Code/characters/enemies/UnarmedBrawler.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "tests/Software/Code/characters/enemies/OwnStepFiguresWorld.h"

namespace {

using namespace enemies_test;

constexpr double kAttackSprite = 242;
constexpr double kStunnedSprite = 249;
constexpr double kPlayerSprite = 7;

// The helpers set the starting sprite after Put, so it replaces whatever the create event left,
// and the checks can tell a kept sprite from a changed one. Instances stay in the room until
// cleared, which is why the tests that loop over cases clear and flush at the end of a round.
class UnarmedFighters : public OwnStepFiguresWorld {
protected:
    void SetUp() override
    {
        OwnStepFiguresWorld::SetUp();
        OpenGriddedRoom();
    }
    GMLInstance* Attacker(double x, double y)
    {
        GMLInstance* attacker = Put(ObjectId::objStunAttacker, x, y);
        Set(attacker, Builtin::sprite_index, 230);
        return attacker;
    }
    GMLInstance* Brawler(double x, double y)
    {
        GMLInstance* brawler = Put(ObjectId::objUnarmedBrawler, x, y);
        Set(brawler, Builtin::sprite_index, 174);
        return brawler;
    }
    // Whether the step just run started an attack.
    static bool Attacked(GMLInstance* attacker, double cooldownBefore)
    {
        // A cooldown of 30 alone is not enough: one that was 30 before the step and stayed there
        // is no new attack, so the caller has to read it before Step. The sprite check then ties
        // the fresh cooldown to the attack itself.
        return Get(attacker, VariableId::shot_cooldown) == 30 && cooldownBefore != 30 &&
               Get(attacker, Builtin::sprite_index) == kAttackSprite;
    }
};

// The two gaps lie half a pixel apart around the limit, which makes 28 inclusive: from x = 272 the
// attacker attacks, from x = 271.5 it starts to chase.
TEST_F(UnarmedFighters, TheStunAttackerStopsAndAttacksAt28PixelsAndChasesAt28AndAHalf)
{
    struct Case {
        const char* name;
        double gap;
        bool attacks;
    } cases[] = {
        {"28 px: stands and attacks", 28, true},
        {"28.5 px: accelerates toward the player", 28.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* player = Player(300, 200);
        Set(player, Builtin::sprite_index, kPlayerSprite);
        Set(player, VariableId::player_control, 1);
        GMLInstance* attacker = Attacker(300 - c.gap, 200);
        // Takes out the sounds heard so far. Otherwise a sound from the setup would count as one
        // of the step's and spoil the check for silence below.
        Heard();
        Step();
        EXPECT_EQ(Get(attacker, VariableId::sight_result), 0);
        if (c.attacks) {
            EXPECT_EQ(Get(attacker, Builtin::speed), 0);
            EXPECT_EQ(Get(attacker, Builtin::sprite_index), kAttackSprite);
            EXPECT_DOUBLE_EQ(Get(attacker, Builtin::image_speed), 0.25);
            EXPECT_EQ(Get(attacker, VariableId::shot_cooldown), 30);
            EXPECT_EQ(Get(attacker, Builtin::direction), 0);
            EXPECT_EQ(Get(player, Builtin::sprite_index), kStunnedSprite);
            // The stun swaps the player's sprite but keeps the old one, 7, in stun_saved_sprite,
            // and control drops to 0 from the 1 set above.
            EXPECT_EQ(Get(player, VariableId::stun_saved_sprite), kPlayerSprite);
            EXPECT_EQ(Get(player, VariableId::player_control), 0);
            EXPECT_DOUBLE_EQ(Get(player, Builtin::image_speed), 0.25);
            const std::vector<int32_t> heard = Heard();
            EXPECT_NE(std::find(heard.begin(), heard.end(), 17), heard.end());
            // The sum is 1 when exactly one of the sounds 14 and 15 played, whichever it was. It
            // fails if both or neither are heard.
            EXPECT_EQ(std::count(heard.begin(), heard.end(), 14) + std::count(heard.begin(), heard.end(), 15), 1);
        } else {
            // One step of chasing from rest gives a speed of 0.25.
            EXPECT_DOUBLE_EQ(Get(attacker, Builtin::speed), 0.25);
            EXPECT_EQ(Get(attacker, Builtin::direction), 0);
            EXPECT_EQ(Get(attacker, Builtin::sprite_index), 230);
            EXPECT_EQ(Get(player, Builtin::sprite_index), kPlayerSprite);
            EXPECT_TRUE(Heard().empty());
        }
        // Both go before the next case, since a leftover player or attacker would share the room
        // with the new pair. Flush carries out the queued destruction.
        Clear(ObjectId::objStunAttacker);
        Clear(ObjectId::objPlayerParent);
        Flush();
    }
}

// An attack sets the cooldown to 30 and the next one comes 31 steps later: steps 1 and 32, then 63
// had the player stayed near. The ten steps out of reach push that to 73. Running on to step 130
// leaves time for a fourth attack at 104, which must not appear in the list.
TEST_F(UnarmedFighters, TheStunAttackerAttacksEvery31StepsInReachThreeTimesThenKeepsAway)
{
    GMLInstance* player = Player(300, 200);
    GMLInstance* attacker = Attacker(280, 200);
    std::vector<int32_t> attacks;
    for (int32_t step = 1; step <= 130; ++step) {
        // Steps 50 to 59 out of reach (60 px to the right): they do not
        // count. (An attack's animation, 16 steps, is over by then: the
        // chase's walking sprite would end it uncounted.)
        const bool away = step >= 50 && step < 60;
        // The gap is measured from the attacker's current x, so its own movement cannot carry it
        // in or out of reach: 20 is inside the 28 pixels, 60 is outside.
        Place(player, Get(attacker, Builtin::x) + (away ? 60 : 20), 200);
        const double before = Get(attacker, VariableId::shot_cooldown);
        Step();
        if (Attacked(attacker, before)) attacks.push_back(step);
    }
    EXPECT_EQ(attacks, (std::vector<int32_t>{1, 32, 73})) << "the third comes 10 chasing steps late";
    EXPECT_EQ(Get(attacker, VariableId::stuns_left), 0) << "three attacks ended";
    // The side starts at 1 and changes sign three times: -1, 1, -1. An even number of attacks
    // would leave it at 1.
    EXPECT_EQ(Get(attacker, VariableId::swing_side), -1) << "mirrored after each of three attacks";

    // Exhausted: within 64 px it backs off facing the player, beyond it
    // stands and turns.
    Place(player, Get(attacker, Builtin::x) - 40, 200);
    const double x = Get(attacker, Builtin::x);
    const double cooldown = Get(attacker, VariableId::shot_cooldown);
    Step();
    // The player is 40 pixels to the left, so the attacker moves one pixel right while its
    // direction points left at 180. The movement does not follow the direction.
    EXPECT_EQ(Get(attacker, Builtin::x), x + 1);
    EXPECT_EQ(Get(attacker, Builtin::direction), 180);
    EXPECT_EQ(Get(attacker, Builtin::sprite_index), 230);
    EXPECT_EQ(Get(attacker, VariableId::shot_cooldown), cooldown) << "no attempt any more";
    // Now the player is 100 pixels straight down, past the 64-pixel limit. The wanted direction is
    // 270, and one step covers 10 of the 90 degrees from 180.
    Place(player, Get(attacker, Builtin::x), 300);
    Step();
    EXPECT_EQ(Get(attacker, Builtin::image_speed), 0);
    EXPECT_EQ(Get(attacker, Builtin::direction), 190) << "turns 10 degrees toward the player below";
}

// The player is 10 pixels away, near enough for an exhausted attacker to back off and face it.
// While the attack sprite shows, neither happens.
TEST_F(UnarmedFighters, AnExhaustedAttackersAttackIsLeftToFinish)
{
    Player(300, 200);
    GMLInstance* attacker = Attacker(290, 200);
    Set(attacker, VariableId::stuns_left, 0);
    Set(attacker, Builtin::sprite_index, kAttackSprite);
    Set(attacker, Builtin::image_speed, 0.25);
    // The player lies at direction 0, so with a start at 45 even a single 10-degree turn would
    // show in the check.
    Set(attacker, Builtin::direction, 45);
    Step();
    EXPECT_EQ(Get(attacker, Builtin::x), 290);
    EXPECT_EQ(Get(attacker, Builtin::direction), 45);
    EXPECT_EQ(Get(attacker, Builtin::sprite_index), kAttackSprite);
}

// No step runs here, so these are the values the create event leaves. The cooldown of 0 lets the
// first attack come in the very first step.
TEST_F(UnarmedFighters, TheStunAttackersCreateArmsItsThreeAttacks)
{
    GMLInstance* attacker = Attacker(100, 100);
    EXPECT_EQ(Get(attacker, VariableId::stuns_left), 3);
    EXPECT_EQ(Get(attacker, VariableId::health), 2);
    EXPECT_EQ(Get(attacker, VariableId::swing_side), 1);
    EXPECT_EQ(Get(attacker, VariableId::shot_cooldown), 0);
    EXPECT_EQ(Get(attacker, VariableId::path_timer), 0);
}

// Follows the brawler from the sighting to its replacement. The nearer bat lies 100 pixels to the
// right and the other far down the room, so direction 0 shows which one it picked.
TEST_F(UnarmedFighters, TheBrawlerFetchesTheBatOnceItHasSeenThePlayer)
{
    GMLInstance* player = Player(100, 100);
    GMLInstance* brawler = Brawler(200, 200);
    GMLInstance* bat = Put(ObjectId::objWeaponBat, 300, 200);
    Put(ObjectId::objWeaponBat, 500, 400);
    // The lock-on holds the brawler's id, which goes out of use when the armed kind takes its
    // place. The last check needs it to name the new instance.
    script::set_global(GlobalSlot::aim_target, Get(brawler, Builtin::id));
    Step();
    EXPECT_EQ(Get(brawler, VariableId::player_seen), 1);
    EXPECT_EQ(Get(brawler, Builtin::sprite_index), 32);
    EXPECT_DOUBLE_EQ(Get(brawler, Builtin::image_speed), 0.2);
    EXPECT_EQ(Get(brawler, Builtin::direction), 0) << "toward the first bat";
    EXPECT_DOUBLE_EQ(Get(brawler, Builtin::speed), 2.5);
    // The player moves out of sight behind a wall: it goes on for the bat.
    Put(ObjectId::objWall, 96, 128);
    Place(player, 100, 160);
    // At 2.5 pixels a step the 100 pixels take about 40 steps, so 60 leaves a margin and still
    // ends the loop if the bat is not reached.
    ASSERT_TRUE([&] {
        for (int32_t i = 0; i < 60 && Alive(brawler); ++i) Step();
        return !Alive(brawler);
    }()) << "it reached the bat";
    EXPECT_EQ(Count(ObjectId::objWeaponBat), 0u) << "every bat goes";
    EXPECT_FALSE(Alive(bat));
    const std::vector<GMLInstance*> armed = All(ObjectId::objSoloMeleeRandom);
    // Ends the test if the armed instance is missing, since the lines below index the list.
    ASSERT_EQ(armed.size(), 1u);
    EXPECT_NE(Get(armed[0], VariableId::alert_state), 0) << "alerted";
    EXPECT_EQ(script::global_number(GlobalSlot::aim_target), Get(armed[0], Builtin::id)) << "the lock-on handed over";
}

// The bat lies 100 pixels to the left, on the brawler's own side of the wall, so it is the missing
// sighting, not the way, that holds it back.
TEST_F(UnarmedFighters, ABrawlerThatNeverSawThePlayerLeavesTheBatAlone)
{
    // A wall between the brawler and the player.
    for (double y = 16; y < 464; y += 16) Put(ObjectId::objWall, 256, y);
    Player(400, 200);
    GMLInstance* brawler = Brawler(200, 200);
    Put(ObjectId::objWeaponBat, 100, 200);
    Step(10);
    EXPECT_EQ(Get(brawler, VariableId::player_seen), 0);
    // With the wall in between the result is 1, where the stun attacker's test expects 0 for a
    // clear view.
    EXPECT_EQ(Get(brawler, VariableId::sight_result), 1);
    EXPECT_EQ(Get(brawler, VariableId::status_flag), 1) << "calm and unseeing";
    EXPECT_EQ(Get(brawler, Builtin::x), 200);
    EXPECT_EQ(Get(brawler, Builtin::speed), 0);
}

// The limit is exclusive: at 63 pixels the brawler goes from x = 237 to 236, at 64 it stays at
// 236.
TEST_F(UnarmedFighters, WithoutABatTheBrawlerKeepsItsDistance)
{
    struct Case {
        const char* name;
        double gap;
        bool backsOff;
    } cases[] = {{"63 px: backs off", 63, true}, {"64 px: stands and turns", 64, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player(300, 200);
        GMLInstance* brawler = Brawler(300 - c.gap, 200);
        Set(brawler, Builtin::direction, 90);
        Step();
        if (c.backsOff) {
            EXPECT_EQ(Get(brawler, Builtin::x), 300 - c.gap - 1);
            // Backing off sets the direction to the player at once, from 90 to 0, whereas standing
            // turns it by 10 degrees, from 90 to 80.
            EXPECT_EQ(Get(brawler, Builtin::direction), 0) << "faces the player";
            EXPECT_EQ(Get(brawler, Builtin::sprite_index), 32);
        } else {
            EXPECT_EQ(Get(brawler, Builtin::x), 300 - c.gap);
            EXPECT_EQ(Get(brawler, Builtin::direction), 80);
            EXPECT_EQ(Get(brawler, Builtin::image_speed), 0);
        }
        Clear(ObjectId::objUnarmedBrawler);
        Clear(ObjectId::objPlayerParent);
        Flush();
    }
}

TEST_F(UnarmedFighters, InItsStanceTheBrawlerPunchesWithin26Pixels)
{
    GMLInstance* player = Put(ObjectId::objPlayerWithUseKey, 300, 200);
    // The gap of 25.5 pixels is just inside the reach of 26. The stance sprite and the sighting
    // are set by hand, so no fetching or approach has to come first.
    GMLInstance* brawler = Brawler(274.5, 200);
    Set(brawler, Builtin::sprite_index, 40);
    Set(brawler, VariableId::player_seen, 1);
    Step();
    EXPECT_EQ(Get(brawler, Builtin::sprite_index), 27) << "25.5 px after its first step: it punches";
    EXPECT_DOUBLE_EQ(Get(brawler, Builtin::image_speed), 0.35);
    EXPECT_EQ(Get(brawler, VariableId::alert_state), 1);
    EXPECT_EQ(script::global_number(GlobalSlot::caller_id), Get(brawler, Builtin::id));
    EXPECT_FALSE(Alive(player)) << "the punch kills the player";
    EXPECT_EQ(Count(ObjectId::objDeadBody), 1u);
    // The punch's end: mirrored, in the stance, held.
    Set(brawler, Builtin::sprite_index, 27);
    brawler_animation_end(brawler, nullptr);
    EXPECT_EQ(Get(brawler, Builtin::sprite_index), 40);
    EXPECT_EQ(Get(brawler, VariableId::swing_side), -1);
    EXPECT_EQ(Get(brawler, Builtin::image_speed), 0);
    EXPECT_EQ(Get(brawler, Builtin::image_index), 1);
}

// The body lies more than 280 pixels from both fighters, so its presence counts, not its nearness.
// The player in the open and a bat 50 pixels away would otherwise start a sighting and a fetch.
TEST_F(UnarmedFighters, ABrawlerDoesNothingWhileADeadBodyLies)
{
    Player(300, 200);
    Put(ObjectId::objDeadBody, 500, 400);
    GMLInstance* brawler = Brawler(200, 200);
    Put(ObjectId::objWeaponBat, 250, 200);
    // Values that the brawler's own logic would replace: a fetch of the bat on the right would set
    // speed 2.5 and direction 0.
    Set(brawler, Builtin::speed, 1);
    Set(brawler, Builtin::direction, 90);
    Step(5);
    EXPECT_EQ(Get(brawler, VariableId::player_seen), 0);
    EXPECT_EQ(Get(brawler, Builtin::sprite_index), 174);
    EXPECT_EQ(Get(brawler, Builtin::direction), 90);
    EXPECT_EQ(Get(brawler, Builtin::speed), 1) << "its motion goes on unchanged";
}

// The timer loses one a step, from 5 to 3 in two steps. The bat is 20 pixels from the brawler and
// still left alone, as there is nobody to have seen.
TEST_F(UnarmedFighters, WithoutAPlayerCharacterOnlyThePathTimerRuns)
{
    GMLInstance* attacker = Attacker(200, 200);
    Set(attacker, VariableId::path_timer, 5);
    GMLInstance* brawler = Brawler(300, 300);
    Put(ObjectId::objWeaponBat, 320, 300);
    Step(2);
    EXPECT_EQ(Get(attacker, VariableId::path_timer), 3);
    EXPECT_EQ(Get(attacker, Builtin::x), 200);
    EXPECT_EQ(Get(attacker, Builtin::sprite_index), 230);
    EXPECT_EQ(Get(brawler, Builtin::x), 300);
    EXPECT_EQ(Get(brawler, VariableId::player_seen), 0);
}

}  // namespace
