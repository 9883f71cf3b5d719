// The thrown object: it breaks into 21 pieces at walls and doors without
// bouncing, bounces off the exit like any weapon, and kills an enemy it
// touches at speed 1 or more with its corpse, points and kill records.
#include <gtest/gtest.h>

#include "Software/Code/characters/weapons/ThrownWeapon.h"
#include "tests/Software/Code/characters/weapons/WeaponsWorld.h"

namespace {

using namespace weapons_test;

// Two ways to end a throw are covered: flying into an obstacle through Step, and meeting an enemy
// through Touch. Both count the debris with Pieces, and both rely on Clear, since a leftover wall,
// corpse popup or fragment would spoil the next case's counts.
class ThrownWeapon : public WeaponsWorld {
protected:
    // Adds up three kinds, so the tests fix the total and not how the pieces are shared among the
    // kinds.
    static size_t Pieces()
    {
        return Count(ObjectId::objTinyParticle) + Count(ObjectId::objBreakFragmentA) +
               Count(ObjectId::objBreakFragmentB);
    }
    void Clear()
    {
        for (ObjectId object :
             {ObjectId::objWeaponParent, ObjectId::objEnemyParent, ObjectId::objTinyParticle,
              ObjectId::objBreakFragmentA, ObjectId::objBreakFragmentB, ObjectId::objWallImpactMark,
              ObjectId::objComboScorePopup, ObjectId::objWall, ObjectId::objWallSecondary, ObjectId::objSwingDoorB,
              ObjectId::objExitVehicle, ObjectId::objPlayerParent, ObjectId::objCompanionGunner})
            script::with_object(object, [](GMLInstance* i) { gml::instance_destroy(i); });
        Flush();
        // The result is dropped on purpose: reading the list empties it, so the next case hears
        // only its own sounds.
        Heard();
    }
};

TEST_F(ThrownWeapon, WallsAndDoorsBreakItTheExitBouncesIt)
{
    struct Case {
        const char* name;
        ObjectId wall;
        bool breaks;
    } cases[] = {
        {"a wall", ObjectId::objWall, true},
        {"a secondary wall", ObjectId::objWallSecondary, true},
        {"a door", ObjectId::objSwingDoorB, true},
        {"the level exit", ObjectId::objExitVehicle, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The wall's cell starts 20 pixels ahead of the object's box.
        GMLInstance* wall = Put(c.wall, 228, 192);
        // Set by hand so that each obstacle is solid whatever its create event left.
        script::set(wall, Builtin::solid, 1);
        // Direction 0 is to the right, at 7 pixels a step.
        GMLInstance* thrown = Throw(ObjectId::objThrownWeapon, 200, 200, 0, 7);
        // Five steps cover 35 pixels, enough to cross the 20 pixel gap. The loop stops early once
        // the object is gone, so a broken one is not stepped further.
        for (int32_t i = 0; i < 5 && Alive(thrown); ++i) Step();
        if (c.breaks) {
            EXPECT_FALSE(Alive(thrown));
            EXPECT_EQ(Pieces(), 21u);
            EXPECT_EQ(Count(ObjectId::objWallImpactMark), 1u);
            // The order counts as well as the contents, because the lists are compared element by
            // element.
            EXPECT_EQ(Heard(), (std::vector<int32_t>{91, 151}));
        } else {
            EXPECT_TRUE(Alive(thrown));
            EXPECT_EQ(Pieces(), 0u);
            // A fifth of 7 is 1.4, so the limit of 2 separates a bounced object from one still at
            // full speed.
            EXPECT_LT(Get(thrown, Builtin::speed), 2) << "slowed to a fifth";
        }
        Clear();
    }
}

// The limit includes 1 itself: 1 kills and 0.9 does not. Speed alone is not enough, as two kinds
// survive a throw at 7.
TEST_F(ThrownWeapon, EnemiesDieFromSpeedOne)
{
    struct Case {
        const char* name;
        ObjectId enemy;
        double speed;
        bool kills;
    } cases[] = {
        {"sliding at 1.2", ObjectId::objMafiaMeleeRandom, 1.2, true},
        {"at exactly 1", ObjectId::objGangGunStatic, 1, true},
        {"at 0.9", ObjectId::objMafiaMeleeRandom, 0.9, false},
        {"the common kind", ObjectId::objEnemyCommonKind, 7, false},
        {"object 1464", ObjectId::objMafiaFat, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clear removes instances but no globals, so the totals are zeroed here before each throw.
        for (GlobalSlot slot :
             {GlobalSlot::kill_count, GlobalSlot::kill_score, GlobalSlot::level_score, GlobalSlot::combo_bonus})
            script::set_global(slot, 0);
        script::set_global(GlobalSlot::combo_multiplier, 3);
        // Both bonuses start at 1 so that losing them is visible as a change to 0.
        script::set_global(GlobalSlot::special_bonus_4000, 1);
        script::set_global(GlobalSlot::special_bonus_8000, 1);
        // Stands far from the collision and still has to be credited with the kill.
        GMLInstance* fighter = Put(ObjectId::objCompanionGunner, 20, 20);
        GMLInstance* enemy = Put(c.enemy, 300, 300);
        // Flies straight up (90), a direction other than the default 0, so the corpse and the hit
        // record show where they took theirs from.
        GMLInstance* thrown = Throw(ObjectId::objThrownWeapon, 296, 300, 90, c.speed);
        Touch(thrown, enemy, ObjectId::objEnemyParent);
        EXPECT_EQ(Alive(enemy), !c.kills);
        // A kill uses the object up, so the two live or die together in every row.
        EXPECT_EQ(Alive(thrown), !c.kills);
        if (c.kills) {
            // Read from the enemy after its destruction, so it must come before Clear.
            EXPECT_EQ(Get(enemy, VariableId::thrown_hit_direction), 90);
            EXPECT_EQ(Global(GlobalSlot::kill_score), 400);
            EXPECT_EQ(Global(GlobalSlot::level_score), 400);
            EXPECT_EQ(Global(GlobalSlot::kill_count), 1);
            EXPECT_EQ(Element(GlobalSlot::kill_y, 0), 300) << "the enemy's position";
            // The multiplier of 3 set above times 80.
            EXPECT_EQ(Global(GlobalSlot::combo_bonus), 240);
            EXPECT_EQ(Global(GlobalSlot::special_bonus_4000), 0);
            EXPECT_EQ(Global(GlobalSlot::screen_shake), 5);
            EXPECT_EQ(Element(GlobalSlot::weapon_kill_flags, 32), 1);
            EXPECT_EQ(Get(fighter, VariableId::kill_count), 1);
            EXPECT_EQ(Global(GlobalSlot::special_bonus_8000), 0) << "not of the common kind's family";
            GMLInstance* corpse = script::first_instance(ObjectId::objEnemyCorpse);
            ASSERT_NE(corpse, nullptr);
            EXPECT_EQ(Get(corpse, Builtin::sprite_index), 3925);
            // The corpse's speed is 1 for the throw at 1.2 as well, so it is not the thrown
            // object's speed passed on.
            EXPECT_EQ(Get(corpse, Builtin::speed), 1);
            EXPECT_EQ(Get(corpse, Builtin::direction), 90);
            EXPECT_EQ(Get(corpse, Builtin::image_angle), 90);
            EXPECT_EQ(Get(corpse, VariableId::thrown_kill), 1);
            // Pieces also counts the enemy's particles, which makes 29 here against 21 for a wall.
            EXPECT_EQ(Pieces(), 21u + 8u) << "the burst and the enemy's eight particles";
            GMLInstance* popup = script::first_instance(ObjectId::objComboScorePopup);
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(Text(popup, VariableId::popup_text), "400pts");
        } else {
            // Below the limit, or against a spared kind, the object neither breaks nor scores.
            EXPECT_EQ(Pieces(), 0u);
            EXPECT_EQ(Global(GlobalSlot::kill_score), 0);
        }
        Clear();
    }
}

}  // namespace
