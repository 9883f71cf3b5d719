// Objects 2104, 2157 and 1225, the three-variant family, over the members'
// table: the played-character number each records (the guard variant none),
// sprite 2393 in the ten rooms with the placed sprite kept, the enemies each
// member's contact sweep spares (only those in contact), the class test of
// the two enemy families, and the base variant's own right-button guard.
#include <gtest/gtest.h>

#include "tests/support/worlds/CharacterWorld.h"
#include "Software/Code/state/files/NativeSettings.h"

namespace qwv2 {
// Declared by hand for the table of homes below, so the signature must stay the same as the
// definition's.
SubsystemTables executions_registrations();
}  // namespace qwv2

namespace playerobjectstest {
namespace {

// A pose with which the contact sweep runs. Sprite 1, used in the last row of the sweep test, is
// one with which it does not.
constexpr double kVariantAttackPose = 126;

// The other homes whose objects these tests play.
constexpr qwv2::SubsystemTablesFunction kVariantFamilyHomes[] = {&qwv2::executions_registrations};

// Fixture for the three members. The static helpers read and write the played-character number,
// which is kept outside the instances and so survives from one case to the next.
class VariantFamily : public CharacterWorld {
protected:
    VariantFamily() : CharacterWorld(kVariantFamilyHomes) {}
    static double PlayedNumber()
    {
        Value number;
        persistent_number_get(number.out());
        return number.Number();
    }
    static void SetPlayedNumber(double number)
    {
        // The setter follows the script calling form and needs a place for its result, which is of
        // no use here.
        Value value(number), ignored;
        persistent_number_set(ignored.out(), value);
    }
};

// Each member is created twice, in a plain room and in room 250, one of the ten. The sprite
// becomes 2393 in the second, while base_sprite keeps the 1 it was placed with.
TEST_F(VariantFamily, EachMemberRecordsItsNumberAndTakesSprite2393InTheTenRooms)
{
    struct Case {
        ObjectId member;
        double number;
    } cases[] = {{ObjectId::objPlayerPrisonVariant, 12},
                 {ObjectId::objPlayerGuardVariant, 7},
                 {ObjectId::objPlayerBaseVariant, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.member));
        // Set again for each member, because the one before may have stored 12. The guard variant
        // must leave this 7 as it is, so its row expects 7.
        SetPlayedNumber(7);
        PlayIn(kPlainRoom);
        gml::GMLInstance* plain = Put(c.member, 100, 100);
        EXPECT_EQ(PlayedNumber(), c.number) << "the guard variant leaves the previous number";
        EXPECT_EQ(Sprite(plain), 1);
        PlayIn(250);
        gml::GMLInstance* prison = Put(c.member, 100, 100);
        EXPECT_EQ(Sprite(prison), 2393);
        EXPECT_EQ(Var(prison, VariableId::base_sprite), 1) << "the placed sprite is kept";
        EXPECT_EQ(Var(prison, VariableId::countdown), 0);
    }
}

// Each enemy has three possible fates: spared means alive with passive at 1, fought means killed,
// and neither means the sweep did not touch it. The same enemy kind is spared by the prison
// variant and killed by the base variant, so the list belongs to the member.
TEST_F(VariantFamily, TheSweepSparesTheMembersKindsInContactAndTheFamiliesInClass4)
{
    struct Case {
        const char* what;
        ObjectId member, enemy;
        double playerSprite;
        bool touching, spared, fought;
    } cases[] = {
        {"prison: its spared kind", ObjectId::objPlayerPrisonVariant, ObjectId::objEnemyVariantSweepExempt,
         kVariantAttackPose, true, true, false},
        {"guard: its spared kind", ObjectId::objPlayerGuardVariant, ObjectId::objEnemyVariantSweepExempt,
         kVariantAttackPose, true, true, false},
        {"base: special kind B", ObjectId::objPlayerBaseVariant, ObjectId::objEnemySweepExemptB, kVariantAttackPose,
         true, true, false},
        {"base: special kind A", ObjectId::objPlayerBaseVariant, ObjectId::objEnemySweepExemptA, kVariantAttackPose,
         true, true, false},
        {"base fights the prison's spared kind", ObjectId::objPlayerBaseVariant, ObjectId::objEnemyVariantSweepExempt,
         kVariantAttackPose, true, false, true},
        {"a spared kind out of contact is not marked", ObjectId::objPlayerPrisonVariant,
         ObjectId::objEnemyVariantSweepExempt, kVariantAttackPose, false, false, false},
        {"an ordinary enemy is fought", ObjectId::objPlayerPrisonVariant, ObjectId::objEnemyChaserA, kVariantAttackPose,
         true, false, true},
        {"no sweep in a pose without a kind", ObjectId::objPlayerPrisonVariant, ObjectId::objEnemyChaserA, 1, true,
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* player = Put(c.member, 200, 150);
        SetSprite(player, c.playerSprite);
        SetVar(player, VariableId::has_control, 0);
        // At 200 the enemy stands on the player; at 400 it is well outside the sweep, and even a
        // spared kind then stays unmarked.
        gml::GMLInstance* enemy = Put(c.enemy, c.touching ? 200 : 400, 150);
        Frame();
        // Alive comes first so that the variable is not read from an enemy that the step has
        // killed.
        EXPECT_EQ(Alive(enemy) && Var(enemy, VariableId::passive) == 1, c.spared);
        EXPECT_EQ(!Alive(enemy), c.fought) << "player_step_combat kills it";
        // Enemies and corpses are cleared so that the next case meets just its own enemy.
        DestroyAll(ObjectId::objEnemyParent);
        DestroyAll(ObjectId::objEnemyCorpse);
        gml::instance_destroy(player);
        Frame();
    }
}

// Sprite and control block the button independently: 2393 and 3482 are inert even with control,
// and sprite 1 is inert without it. The last row, sprite 1 with control, shows that the press
// works otherwise.
TEST_F(VariantFamily, TheBaseVariantsRightButtonIsInertInSprites2393And3482)
{
    struct Case {
        double sprite, control;
        bool throws;
    } cases[] = {{2393, 1, false}, {3482, 1, false}, {1, 0, false}, {1, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        gml::GMLInstance* player = Put(ObjectId::objPlayerBaseVariant, 200, 150);
        gml::GMLInstance* weapon = Put(ObjectId::objWeaponBat, 200, 150);
        SetSprite(player, c.sprite);
        SetVar(player, VariableId::has_control, c.control);
        Fire(player, gml::kEventMouse, gml::kMousePressedAnywhere + gml::script::kMbRight);
        // The weapon taken by a pick-up leaves through the destroy queue, so it has to be flushed
        // before asking whether the weapon is alive.
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        EXPECT_EQ(!Alive(weapon), c.throws) << "a pick-up takes the weapon lying under it";
        DestroyAll(ObjectId::objWeaponBat);
        gml::instance_destroy(player);
        Frame();
    }
}

}  // namespace
}  // namespace playerobjectstest
