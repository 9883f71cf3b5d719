// The weapon choice: only the weapon chooser sees it (any other character's
// screen goes at once, without a checkpoint), the first two weapons are
// always available, the confirm gives the weapon's sprite and rounds and
// releases the player, and a restart from the checkpoint applies the saved
// weapon again without asking (a file that names no weapon applies none).
#include "Software/Code/menus/main_menu/WeaponChoiceScreen.h"
#include "tests/support/worlds/ChoiceScreenWorld.h"

namespace qwv2 {
SubsystemTables main_menu_registrations();
}  // namespace qwv2

namespace weapon_choice_test {

using namespace choicescreentest;
namespace script = gml::script;

// One expected outcome: entry is both the value put in talk_index and the value the player file
// must hold afterwards. Ammo is read from the player instance, while spare and magazine are read
// from the globals reserve_ammo and magazine_size.
struct WeaponRow {
    double entry;
    SpriteId sprite;
    double ammo, spare, magazine;
};
// Keep the rows in entry order, because the restart test picks its row by index: kWeaponRows[2]
// must be entry 2.
constexpr WeaponRow kWeaponRows[] = {
    {0, SpriteId::sprWeaponMachineGun, 20, 20, 20},    {1, SpriteId::sprWeaponShotgun, 6, 10, 6},
    {2, SpriteId::sprWeaponBigMachineGun, 40, 0, 40},  {3, SpriteId::sprWeaponSniperRifle, 10, 10, 10},
    {4, SpriteId::sprWeaponFlamethrower, 100, 0, 100},
};

constexpr qwv2::SubsystemTablesFunction kWeaponHomes[] = {&qwv2::main_menu_registrations};

class WeaponChoice : public ChoiceScreenWorld {
protected:
    WeaponChoice() : ChoiceScreenWorld(kWeaponHomes) {}
    // The player has to exist, with its sprite set, before the screen is created, since the
    // outcome depends on both. The two flags start at 1 so that a later 0 can only come from the
    // screen.
    gml::GMLInstance* Chooser(double sprite = ToIndex(SpriteId::sprWeaponChooser))
    {
        player_ = Create(ObjectId::objPlayerGunner, 200, 150);
        script::set(player_, script::Builtin::sprite_index, sprite);
        script::set(player_, VariableId::control_enabled, 1);
        script::set(player_, VariableId::aim_enabled, 1);
        return Create(ObjectId::objWeaponChoiceScreen, 0, 0);
    }
    void ExpectLoadout(const WeaponRow& row)
    {
        EXPECT_EQ(Of(player_, script::Builtin::sprite_index), ToIndex(row.sprite));
        EXPECT_EQ(Of(player_, VariableId::ammo), row.ammo);
        EXPECT_EQ(Get(GlobalSlot::reserve_ammo), row.spare);
        EXPECT_EQ(Get(GlobalSlot::magazine_size), row.magazine);
        EXPECT_EQ(Get(GlobalSlot::caller_sprite), ToIndex(row.sprite));
        EXPECT_EQ(Of(player_, VariableId::control_enabled), 1);
        EXPECT_EQ(Of(player_, VariableId::aim_enabled), 1);
        EXPECT_EQ(Of(player_, VariableId::backdrop_spawn_timer), 45);
    }
    // Set by each Chooser call and looked up again after a restart; it is stale once the player
    // has been destroyed.
    gml::GMLInstance* player_ = nullptr;
};

TEST_F(WeaponChoice, AnotherCharacterNeverSeesTheScreenNorTakesItsCheckpoint)
{
    Chooser(ToIndex(SpriteId::sprWeaponShotgun));
    // Destroys are queued, so the queue is run before asking whether the screen is still live.
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_FALSE(Live(ObjectId::objWeaponChoiceScreen));
    // Five steps go past the third, where the restart test finds the checkpoint, so its absence
    // here means something.
    Steps(5);
    EXPECT_FALSE(tempsave_exists());
    EXPECT_EQ(Of(player_, VariableId::control_enabled), 1);
}

TEST_F(WeaponChoice, TheChooserIsHeldAndTheKeysSkipLockedWeapons)
{
    // Each case gives the unlocked weapons, the starting entry, true for D or false for A, and the
    // entry reached. With none unlocked, D from 1 passes 2, 3 and 4 and wraps to 0; with only 4
    // unlocked, A from 0 wraps straight to 4.
    const MoveCase cases[] = {
        {"none unlocked: D from 0", {}, 0, true, 1},  {"none unlocked: D from 1", {}, 1, true, 0},
        {"none unlocked: A from 0", {}, 0, false, 1}, {"only 4: A from 0", {4}, 0, false, 4},
        {"only 4: D from 4", {4}, 4, true, 0},        {"all: D from 2", {2, 3, 4}, 2, true, 3},
    };
    ExpectMoves(GlobalSlot::trooper_weapons, 5, cases,
                [this] {
                    gml::GMLInstance* screen = Chooser();
                    EXPECT_EQ(Of(player_, VariableId::control_enabled), 0);
                    EXPECT_EQ(Of(player_, VariableId::aim_enabled), 0);
                    return screen;
                },
                {ObjectId::objWeaponChoiceScreen, ObjectId::objPlayerGunner});
}

TEST_F(WeaponChoice, TheConfirmGivesEachWeaponItsRoundsOnTheFirstStepAlready)
{
    Unlock(GlobalSlot::trooper_weapons, {2, 3, 4});
    for (const WeaponRow& row : kWeaponRows) {
        SCOPED_TRACE(row.entry);
        gml::GMLInstance* screen = Chooser();
        // Sets the selection directly, so no key or step comes between the create and the confirm.
        script::set(screen, VariableId::talk_index, row.entry);
        Confirm(screen);
        ExpectLoadout(row);
        EXPECT_EQ(PlayerFile(), row.entry);
        // No row has -1 rounds, so a second confirm that applied the weapon again would show.
        script::set(player_, VariableId::ammo, -1);
        Confirm(screen);
        EXPECT_EQ(Of(player_, VariableId::ammo), -1) << "a further press does nothing";
        DestroyAll(ObjectId::objWeaponChoiceScreen);
        DestroyAll(ObjectId::objPlayerGunner);
    }
}

TEST_F(WeaponChoice, ARestartAppliesTheSavedWeaponWithoutAsking)
{
    Unlock(GlobalSlot::trooper_weapons, {2});
    gml::GMLInstance* screen = Chooser();
    Steps(3);
    ASSERT_TRUE(tempsave_exists()) << "the checkpoint three steps after the create";
    // Two presses go from 0 to 1 to 2; were 2 locked, the second would wrap to 0.
    KeyD(screen);
    KeyD(screen);
    Confirm(screen);
    ASSERT_EQ(PlayerFile(), 2);
    ASSERT_NO_FATAL_FAILURE(Restart());
    // The pointer from before the restart must not be used any more.
    player_ = script::first_instance(ObjectId::objPlayerParent);
    ASSERT_NE(player_, nullptr);
    EXPECT_EQ(Of(player_, script::Builtin::sprite_index), ToIndex(SpriteId::sprWeaponChooser)) << "before the choice";
    Steps(1);
    ExpectLoadout(kWeaponRows[2]);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_FALSE(Live(ObjectId::objWeaponChoiceScreen)) << "no choice is offered again";
}

TEST_F(WeaponChoice, AFileNamingNoWeaponAppliesNoneAndStillReleasesThePlayer)
{
    gml::GMLInstance* screen = Chooser();
    // 7 lies outside the entries 0 to 4, so it matches no weapon.
    WritePlayerFile(7);
    // Raising the flag by hand makes the next step read the file without a real restart.
    script::set(screen, VariableId::checkpoint_pending, 1);
    Steps(1);
    EXPECT_EQ(Of(player_, script::Builtin::sprite_index), ToIndex(SpriteId::sprWeaponChooser))
        << "the player keeps the restored sprite";
    EXPECT_EQ(Of(player_, VariableId::control_enabled), 1);
}

TEST_F(WeaponChoice, WithoutAPlayerTheScreenGoesAtOnce)
{
    // Created directly, because Chooser would make a player first.
    Create(ObjectId::objWeaponChoiceScreen, 0, 0);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_FALSE(Live(ObjectId::objWeaponChoiceScreen));
}

}  // namespace weapon_choice_test
