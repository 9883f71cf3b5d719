// The tough kinds' step scripts through the fat kinds' steps and the real
// update phases: each death sprite's animation with its frame events once
// and its corpse, the corpse frames by hard_hit with the overrides of
// object 698 and of the fat trooper gunner, a death sprite past its last
// frame, the points, the tough melee swing on a dead body, and the gunner's
// search and finished path.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Software/Code/characters/enemy_scripts/ToughKindSteps.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "tests/support/worlds/EnemyWorld.h"

namespace tough_kind_steps_test {

using namespace enemies_test;
using qwv2::catalogue::GlobalSlot;

constexpr double kAttackSprite = 13;  // an attack sprite of the sprite-kind table

class ToughKindSteps : public EnemyWorld {
protected:
    // What one death left behind. Steps count from 1, so a fragmentStep of 0 means no fragment was
    // seen; -1 in the corpse fields means no corpse was found.
    struct Death {
        int32_t steps = 0;
        size_t fragments = 0, guns = 0;
        int32_t fragmentStep = 0;
        double corpseSprite = -1, corpseFrame = -1;
    };
    // The enemy dying in the sprite from the frame, with hard_hit given,
    // played to its corpse.
    Death Die(ObjectId kind, double sprite, double frame, double hardHit)
    {
        GMLInstance* enemy = Put(kind, 100, 100);
        Set(enemy, Builtin::sprite_index, sprite);
        Set(enemy, Builtin::image_index, frame);
        // The corpse lies turned by half a circle from this direction: 30 - 180 gives the -150
        // expected below.
        Set(enemy, Builtin::direction, 30);
        Set(enemy, VariableId::hard_hit, hardHit);
        Death death;
        // The loop ends when no instance of the kind is left, so no other enemy of that kind may
        // be in the room. The cap of 200 stops a death that never finishes.
        while (!All(kind).empty() && death.steps < 200) {
            Step();
            ++death.steps;
            // Records just the first step in which a fragment exists; later steps leave it as it
            // is.
            if (death.fragmentStep == 0 && !All(ObjectId::objFlungFragment).empty()) death.fragmentStep = death.steps;
            // The last step removes the enemy, so its speed is read only while an instance of the
            // kind still exists.
            if (!All(kind).empty()) {
                EXPECT_EQ(Get(enemy, Builtin::speed), 0) << "it stands while it dies";
            }
        }
        // Counted after the whole death, so an event that fired twice would show up as a second
        // fragment or gun.
        death.fragments = All(ObjectId::objFlungFragment).size();
        death.guns = All(ObjectId::objGunSixRoundsC).size();
        const std::vector<GMLInstance*> corpses = All(ObjectId::objEnemyCorpse);
        EXPECT_EQ(corpses.size(), 1u);
        // A missing corpse does not end the function, since a fatal gtest assertion cannot be used
        // where a value is returned. This test keeps the reads off an empty list.
        if (!corpses.empty()) {
            death.corpseSprite = Get(corpses[0], Builtin::sprite_index);
            death.corpseFrame = Get(corpses[0], Builtin::image_index);
            EXPECT_EQ(Get(corpses[0], Builtin::image_angle), -150);
        }
        // The counts cover the whole room, so leftovers would be added to those of the next death.
        for (ObjectId left : {ObjectId::objFlungFragment, ObjectId::objGunSixRoundsC, ObjectId::objEnemyCorpse,
                              ObjectId::objComboScorePopup})
            Clear(left);
        Step();
        return death;
    }
};

TEST_F(ToughKindSteps, EachDeathAnimationFiresItsEventOnceAndLeavesItsCorpse)
{
    Put(ObjectId::objPlayerParent, 600, 460);
    struct Case {
        ObjectId kind;
        double sprite;
        size_t fragments, guns;
        double eventFrame;  // 0: none
        double corpse;
    } cases[] = {
        {ObjectId::objTrooperFatAlt, 1166, 1, 0, 5, 1165}, {ObjectId::objTrooperFatAlt, 1266, 1, 0, 3, 1165},
        {ObjectId::objPoliceFat, 1573, 1, 1, 5, 1571},     {ObjectId::objGangFat, 2190, 0, 0, 0, 2188},
        {ObjectId::objMafiaFat, 2599, 0, 0, 0, 2598},      {ObjectId::objFatAlt, 3684, 0, 0, 0, 3681},
        {ObjectId::objTrooperFat, 1166, 1, 0, 5, 1165},    {ObjectId::objTrooperFat, 1266, 1, 0, 3, 1165},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << ToIndex(c.kind) << " in " << c.sprite);
        // Both totals start from 0 for each case, so the 800 checked below is the yield of one
        // death and also shows that it was paid once.
        script::set_global(GlobalSlot::score, 0);
        script::set_global(GlobalSlot::kill_points, 0);
        const Death death = Die(c.kind, c.sprite, 0, 1);
        // Twelve frames at 0.2 a step: about 55 steps to the last frame.
        EXPECT_NEAR(death.steps, 56, 1);
        EXPECT_EQ(death.fragments, c.fragments);
        EXPECT_EQ(death.guns, c.guns);
        if (c.eventFrame > 0) {
            // An event at frame 5 is due at step 5 / 0.2 + 1 = 26, one at frame 3 at step 16, give
            // or take one step for rounding.
            EXPECT_NEAR(death.fragmentStep, c.eventFrame / 0.2 + 1, 1) << "the step after the frame is passed";
        }
        EXPECT_EQ(death.corpseSprite, c.corpse);
        EXPECT_EQ(script::global_number(GlobalSlot::score), 800);
        EXPECT_EQ(script::global_number(GlobalSlot::kill_points), 800);
    }
}

TEST_F(ToughKindSteps, TheCorpseFrameByHardHitAndTheOverrides)
{
    Put(ObjectId::objPlayerParent, 600, 460);
    // The bounds are inclusive. The pairs of rows show which rule wins: hard_hit moves objGangFat
    // from 1 to 3 down to 0, but changes nothing for objTrooperFatAlt, where the override holds
    // either way.
    struct Case {
        const char* name;
        ObjectId kind;
        double sprite, hardHit;
        double lowest, highest;
    } cases[] = {
        {"hit softly", ObjectId::objGangFat, 2190, 0, 1, 3},
        {"hit hard: the corpse's own frame", ObjectId::objGangFat, 2190, 1, 0, 0},
        {"object 698 in 1266", ObjectId::objTrooperFatAlt, 1266, 0, 4, 4},
        {"object 698 in 1266, hit hard", ObjectId::objTrooperFatAlt, 1266, 1, 4, 4},
        {"object 698 in 1166", ObjectId::objTrooperFatAlt, 1166, 0, 0, 1},
        {"object 698 in 1166, hit hard", ObjectId::objTrooperFatAlt, 1166, 1, 0, 1},
        {"another kind in 1166 has no override", ObjectId::objPoliceFat, 1166, 0, 1, 3},
        {"the gunner in 1166", ObjectId::objTrooperFat, 1166, 0, 1, 3},
        {"the gunner in 1166, hit hard", ObjectId::objTrooperFat, 1166, 1, 0, 0},
        {"the gunner in 1266", ObjectId::objTrooperFat, 1266, 1, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Some rows allow several frames, so several seeds are tried, and each must stay within
        // the bounds. Seeding before the death makes a failing draw repeatable.
        for (uint32_t seed = 1; seed <= 6; ++seed) {
            platform::CSrand(seed);
            // Starting at 10.9 puts the death one advance of 0.2 from passing frame 11, the last
            // of twelve, so the many runs stay short.
            const Death death = Die(c.kind, c.sprite, 10.9, c.hardHit);
            EXPECT_GE(death.corpseFrame, c.lowest);
            EXPECT_LE(death.corpseFrame, c.highest);
            // The bounds alone would let a fraction such as 1.5 through; the corpse must show a
            // whole frame.
            EXPECT_EQ(death.corpseFrame, std::floor(death.corpseFrame));
        }
    }
}

TEST_F(ToughKindSteps, ADeathSpritePastItsLastFrameEndsAtOnceWithoutEvents)
{
    Put(ObjectId::objPlayerParent, 600, 460);
    // Played from frame 0, this same sprite drops a fragment and a gun at frame 5. Entered at
    // frame 11 it has that event behind it, and the event must not be made up for.
    const Death death = Die(ObjectId::objPoliceFat, 1573, 11, 0);
    EXPECT_EQ(death.steps, 1);
    EXPECT_EQ(death.fragments, 0u);
    EXPECT_EQ(death.guns, 0u);
    EXPECT_EQ(death.corpseSprite, 1571);
}

TEST_F(ToughKindSteps, TheToughKindsSwingLandsUnlessTheFirstPlayerInstanceIsADeadBody)
{
    struct Case {
        const char* name;
        bool bodyFirst, bodyElsewhere;
        bool lands;
    } cases[] = {
        {"the player alone", false, false, true},
        {"a dead body elsewhere", false, true, true},
        {"the first player instance a dead body", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The two body cases differ just in creation order: a body made before the player becomes
        // the first instance and stops the hit, one made after it does not.
        if (c.bodyFirst) Put(ObjectId::objDeadBody, 400, 400);
        Put(ObjectId::objPlayerParent, 110, 100);
        if (c.bodyElsewhere) Put(ObjectId::objDeadBody, 400, 400);
        GMLInstance* enemy = Put(ObjectId::objGangFat, 100, 100);
        Set(enemy, Builtin::sprite_index, kAttackSprite);
        // Direction 0 faces right, towards the player 10 pixels away.
        Set(enemy, Builtin::direction, 0);
        Set(enemy, VariableId::alert_state, 1);
        // A sight test due in this step could change the alert state, so the timer is set well
        // away from 0.
        Set(enemy, VariableId::sight_timer, 100);
        enemy_step_special(enemy, enemy);
        EXPECT_EQ(Get(enemy, VariableId::halted), c.lands ? 1 : 0);
        EXPECT_EQ(Get(enemy, Builtin::image_speed), 0.5) << "the swing animates whatever it meets";
        // Bodies are cleared along with the player, because an older one left in the room could
        // come first in the next case.
        for (ObjectId left : {ObjectId::objGangFat, ObjectId::objPlayerParent, ObjectId::objDeadBody,
                              ObjectId::objDeadBodyVariant, ObjectId::objPlayerDownedBody})
            Clear(left);
        Step();
    }
}

TEST_F(ToughKindSteps, TheTroopGunnerSearchesWithFireDelay15InNormalMode)
{
    // The wall between G and P hides the player, but the open rows above and below it leave a way
    // round, so a path can be found.
    const std::vector<GMLInstance*> made = Draw({"################", "#..............#", "#G.....#....P..#",
                                                 "#......#.......#", "#..............#", "################"},
                                                {{'G', ObjectId::objTrooperFat}});
    // The grid has to be built once the walls stand and before a path is planned over it.
    path_grid_build();
    GMLInstance* gunner = made[0];
    for (double hard : {0.0, 1.0}) {
        SCOPED_TRACE(hard == 0 ? "normal mode" : "hard mode");
        script::set_global(GlobalSlot::hard_mode, hard);
        Set(gunner, VariableId::alert_state, 3);
        Set(gunner, VariableId::repath_timer, 0);
        Set(gunner, VariableId::sight_timer, 100);
        // 40 differs from the 15 that normal mode writes, so an unchanged value shows that hard
        // mode leaves the delay alone.
        Set(gunner, VariableId::fire_delay, 40);
        enemy_step_special_gunner(gunner, gunner);
        EXPECT_EQ(Get(gunner, VariableId::repath_timer), 20) << "a path planned";
        EXPECT_GE(Get(gunner, Builtin::path_index), 0);
        EXPECT_EQ(Get(gunner, VariableId::fire_delay), hard == 0 ? 15 : 40);
        // The second call just counts down from 20 to 19; a new plan would have put the timer back
        // to 20.
        enemy_step_special_gunner(gunner, gunner);
        EXPECT_EQ(Get(gunner, VariableId::repath_timer), 19);
        script::Value ignored;
        // Ends the path so that the second pass begins without one; otherwise its path_index check
        // could pass on the path of the first.
        gml::path_end(ignored.out(), gunner);
    }
    script::set_global(GlobalSlot::hard_mode, 0);
}

TEST_F(ToughKindSteps, AFinishedPathCalmsTheTroopGunnerAndForcesASightTest)
{
    const std::vector<GMLInstance*> made = Draw({"################", "#..............#", "#G.....#....P..#",
                                                 "#......#.......#", "#..............#", "################"},
                                                {{'G', ObjectId::objTrooperFat}});
    path_grid_build();
    GMLInstance* gunner = made[0];
    grid_path_start_default(gunner, Get(gunner, VariableId::own_path), 200, 70);
    ASSERT_GE(Get(gunner, Builtin::path_index), 0);
    // Position 1 is the end of a path, so the gunner counts as arrived without walking there.
    Set(gunner, Builtin::path_position, 1);
    // With 50 steps to go no sight test is due, and a plain countdown would give 49. The 15
    // expected below therefore shows that the finished path forced one.
    Set(gunner, VariableId::sight_timer, 50);
    Set(gunner, VariableId::alert_state, 3);
    enemy_step_special_gunner(gunner, gunner);
    // -1 means that the gunner follows no path any more.
    EXPECT_EQ(Get(gunner, Builtin::path_index), -1);
    EXPECT_EQ(Get(gunner, VariableId::sight_timer), 15) << "tested in the same step";
    EXPECT_EQ(Get(gunner, VariableId::alert_state), 0) << "the wall hides the player";
}

}  // namespace tough_kind_steps_test
