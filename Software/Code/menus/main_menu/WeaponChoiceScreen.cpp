/*
 * Offers five weapons and gives the chosen one's sprite and ammunition to the player and the
 * globals. Create fills the list, and keeps the screen only when the player has the chooser's
 * sprite, whose controls it then locks. A and D move the choice, and a left press applies it once,
 * unlocks the player and saves the number. Step paints the screen, unless checkpoint_pending is 1:
 * then it applies the number from the player file without asking and removes the screen. Both
 * paths go through weapon_apply and weapon_release_player.
 */
#include "Software/Code/menus/main_menu/WeaponChoiceScreen.h"

#include "Software/Code/state/files/ProgressScripts.h"
#include "Software/Code/kit/menus/ChoiceScreenShared.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::choice;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::VariableId;

constexpr int kWeaponEntries = 5;
constexpr int kWeaponOnceFlags = 5;
constexpr double kWeaponReleaseTimer = 45;
constexpr double kWeaponPersistentNumber = 12;

// One weapon: its name and what it gives the player and the globals.
struct WeaponLoadout {
    const char* name;
    SpriteId sprite;
    // The ammo goes to the player instance, while the two fields after it go to globals and so are
    // set even without a player.
    double ammo;
    double spare_rounds;
    double magazine_size;
};
// The position in this table is the entry number that is handed to the player file, so reordering
// the rows changes what a saved number means.
constexpr WeaponLoadout kWeaponLoadouts[kWeaponEntries] = {
    {"MACHINE GUN", SpriteId::sprWeaponMachineGun, 20, 20, 20},
    {"SHOTGUN", SpriteId::sprWeaponShotgun, 6, 10, 6},
    {"BIG MACHINE GUN", SpriteId::sprWeaponBigMachineGun, 40, 0, 40},
    {"SNIPER RIFLE", SpriteId::sprWeaponSniperRifle, 10, 10, 10},
    {"FLAMETHROWER", SpriteId::sprWeaponFlamethrower, 100, 0, 100},
};
// Taken from the table above so that the names and loadouts keep the same order.
constexpr const char* kWeaponNames[kWeaponEntries] = {kWeaponLoadouts[0].name, kWeaponLoadouts[1].name,
                                                      kWeaponLoadouts[2].name, kWeaponLoadouts[3].name,
                                                      kWeaponLoadouts[4].name};

// The loadout of the entry, when the number is one of the five; a number
// that is none of them applies nothing. Without a player only the globals
// change.
void weapon_apply(double entry)
{
    // The range test is written as a negation so that a NaN also returns here, before the cast to
    // int. 5 fails the range, and 2.5 fails the second test because it casts to 2.
    if (!(entry >= 0 && entry < kWeaponEntries) || entry != static_cast<int>(entry)) return;
    const WeaponLoadout& w = kWeaponLoadouts[static_cast<int>(entry)];
    gml::GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player != nullptr) {
        set(player, Builtin::sprite_index, qwv2::catalogue::ToIndex(w.sprite));
        set(player, VariableId::ammo, w.ammo);
    }
    set_global(GlobalSlot::reserve_ammo, w.spare_rounds);
    set_global(GlobalSlot::magazine_size, w.magazine_size);
    // Read back after the sprite was set above, so the global receives the new weapon's sprite and
    // not the chooser's.
    if (player != nullptr) set_global(GlobalSlot::caller_sprite, get(player, Builtin::sprite_index));
}

// Undoes the lock that Create put on the player and starts the player's spawn timer at 45. Without
// a player it does nothing.
void weapon_release_player()
{
    gml::GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr) return;
    set(player, VariableId::control_enabled, 1);
    set(player, VariableId::aim_enabled, 1);
    set(player, VariableId::backdrop_spawn_timer, kWeaponReleaseTimer);
}

}  // namespace

void objWeaponChoiceScreen_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    choice_fill_available(self, kWeaponEntries, 2, GlobalSlot::trooper_weapons);
    choice_fill_texts(self, VariableId::item_names, kWeaponNames);
    choice_open(self, 0);
    // Sets the first five flags to zero. This happens for every character, before the test for the
    // chooser.
    for (int k = 0; k < kWeaponOnceFlags; ++k)
        gml::value_set_real(gml::value_element(global(GlobalSlot::room_visited_flags), static_cast<uint32_t>(k)), 0);
    gml::GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    // The sprite tells the chooser apart. weapon_apply replaces it, so a player who already has a
    // weapon no longer passes this test.
    const bool chooser =
        player != nullptr && get(player, Builtin::sprite_index) == qwv2::catalogue::ToIndex(SpriteId::sprWeaponChooser);
    if (chooser) {
        set(player, VariableId::control_enabled, 0);
        set(player, VariableId::aim_enabled, 0);
    } else {
        // Another character (or none) never sees the screen; its surface goes
        // with it.
        gml::instance_destroy(self);
    }
    set(self, VariableId::checkpoint_pending, 0);
    // Only a screen that stays gets alarm 0, set to 3 steps.
    if (chooser) qwv2::choice::choice_set_alarm(self, 0, 3);
}

void objWeaponChoiceScreen_KeyA(gml::GMLInstance* self, gml::GMLInstance*) { choice_move(self, kWeaponEntries, -1); }
void objWeaponChoiceScreen_KeyD(gml::GMLInstance* self, gml::GMLInstance*) { choice_move(self, kWeaponEntries, +1); }

void objWeaponChoiceScreen_LeftPress(gml::GMLInstance* self, gml::GMLInstance*)
{
    // A zero here ignores the press. Clearing it before anything is applied means that a second
    // press can't apply or save again.
    if (get(self, VariableId::trigger_mode) == 0) return;
    set(self, VariableId::trigger_mode, 0);
    const int k = choice_entry(self, kWeaponEntries);
    weapon_apply(k);
    weapon_release_player();
    // Only the entry number is passed on. The loadout is looked up from it again when it is
    // applied.
    choice_player_file_save(self, k);
    choice_persistent_number(kWeaponPersistentNumber);
}

void objWeaponChoiceScreen_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    // This path must return before the painting below, which would make a surface for an instance
    // that is going away.
    if (get(self, VariableId::checkpoint_pending) == 1) {
        // The number as written: one that names none of the five weapons
        // applies none of them.
        const double k = player_file_number(self);
        set(self, VariableId::talk_index, k);
        weapon_apply(k);
        weapon_release_player();
        set(self, VariableId::checkpoint_pending, 0);
        choice_surface_forget(self);
        gml::instance_destroy(self);
        return;
    }
    // Surfaces can be lost while the game runs, so this is asked for in each step before painting.
    choice_surface_ensure(self);
    // The result indexes the name table directly, so it has to stay within 0 to 4.
    const int k = choice_entry(self, kWeaponEntries);
    choice_paint(self, {nullptr, false, false, kWeaponNames[k], VariableId::text_layers});
}
