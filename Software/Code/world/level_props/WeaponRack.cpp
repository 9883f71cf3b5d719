/*
 * Runs a rack of five weapons from which the player can hold one at a time. The create fills the
 * per-row arrays the other handlers read, so it has to run first. The step turns the first
 * player's position into a row in `talk_index`, or -1 for none; the draw highlights that row and
 * the take hands it over. Both check that the row is unlocked and still on the rack before they
 * act on it.
 */
#include "Software/Code/world/level_props/WeaponRack.h"

#include <cmath>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/value/GMLValue.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

// Row lines lie 16 apart from 34 above the rack's y, so with y at 100 they are at 66, 82, 98, 114
// and 130. Hit test, highlight and icons share these numbers and must change together.
constexpr int kRows = 5;
constexpr double kFirstLine = 34;
constexpr double kLineStep = 16;
constexpr double kRackWidth = 40;

// The icon is what the rack shows, the pose is the sprite the player changes to, and the two
// amounts go to the player's ammo and the global reserve. A row's place in the table is also its
// index in `trooper_weapons`, `taken` and `level_saved_sprite`, so reordering rows changes which
// unlock applies to which weapon.
struct RackRow {
    SpriteId icon;
    SpriteId pose;
    double ammo;
    double reserve;
};
constexpr RackRow kRackRows[kRows] = {
    {SpriteId::sprite_1194, SpriteId::sprWeaponMachineGun, 20, 20},
    {SpriteId::sprite_304, SpriteId::sprWeaponShotgun, 6, 10},
    {SpriteId::sprite_1193, SpriteId::sprWeaponBigMachineGun, 40, 0},
    {SpriteId::sprite_1196, SpriteId::sprWeaponSniperRifle, 10, 10},
    {SpriteId::sprite_1195, SpriteId::sprWeaponFlamethrower, 100, 0},
};

// The row is cast to unsigned, so a negative one would become a huge index; callers have to check
// the range first.
double element(GMLInstance* self, VariableId array, int row)
{
    return gml::value_number(gml::value_element(slot(self, array), static_cast<uint32_t>(row)));
}

void set_element(GMLInstance* self, VariableId array, int row, double value)
{
    gml::value_set_real(gml::value_element(slot(self, array), static_cast<uint32_t>(row)), value);
}

bool row_shown(GMLInstance* self, int row)
{
    // The range check comes before both array reads, so -1, the value for no selection, is simply
    // not shown.
    if (row < 0 || row >= kRows) return false;
    const double unlocked =
        gml::value_number(gml::value_element(global(GlobalSlot::trooper_weapons), static_cast<uint32_t>(row)));
    return element(self, VariableId::taken, row) == 0.0 && unlocked == 1.0;
}

int selected(GMLInstance* self) { return static_cast<int>(get(self, VariableId::talk_index)); }

}  // namespace

namespace qwv2::level_objects {

// Picks the line nearest to the player, or -1 outside the box; positions exactly on the box's edge
// count as outside. With y at 100 and py at 100, (100 - 66) / 16 = 2.125 gives row 2. The box cuts
// the end rows short: row 0 covers only the 8 pixels below 74, while row 1 runs from 74 to 90.
int weapon_rack_row(double x, double y, double px, double py)
{
    if (!(py > y - kFirstLine && py < y + kFirstLine && px > x && px < x + kRackWidth)) return -1;
    const int row = static_cast<int>(std::round((py - (y - kFirstLine)) * (1.0 / kLineStep)));
    return row > 4 ? 4 : row;
}

}  // namespace qwv2::level_objects

void weapon_rack_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_index, gml::random_real(qwv2::props::sprite_frames(get(self, Builtin::sprite_index))));
    set(self, Builtin::image_speed, 0.0);
    // The icons are copied into the instance, and the draw reads that copy rather than the table.
    // Zero in `taken` means the weapon is on the rack.
    for (int row = 0; row < kRows; ++row) {
        set_element(self, VariableId::level_saved_sprite, row, ToIndex(kRackRows[row].icon));
        set_element(self, VariableId::taken, row, 0.0);
    }
    set(self, VariableId::row_count, kRows);
    set(self, VariableId::dir, 0.0);
    set(self, VariableId::talk_index, -1.0);
    set(self, VariableId::state, 0.0);
    // The reserve is global, so creating a rack clears it for whatever weapon is held at that
    // moment.
    set_global(GlobalSlot::reserve_ammo, 0.0);
}

void weapon_rack_step(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::talk_index, -1.0);
    // The selection was cleared just above, before these exits, so a rack in state 0 or a level
    // without a player cannot keep the row of an earlier step.
    GMLInstance* player = qwv2::characters::first_player();
    if (get(self, VariableId::state) == 0.0 || player == nullptr) return;
    set(self, VariableId::talk_index,
        qwv2::level_objects::weapon_rack_row(get(self, Builtin::x), get(self, Builtin::y), get(player, Builtin::x),
                                             get(player, Builtin::y)));
}

void weapon_rack_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_shadow_of(self, 1);
    qwv2::props::draw_own_sprite(self);
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    const int chosen = selected(self);
    if (chosen > -1 && row_shown(self, chosen)) {
        qwv2::props::set_blend_mode(1);
        // Additive black adds nothing, so shading from the lighter centre to a black rim makes the
        // circle fade out at radius 16.
        qwv2::props::draw_circle_shaded(x, y - kFirstLine + chosen * kLineStep, 16, merge_colour(kBlack, kDkGray, 0.5),
                                        kBlack, false);
        qwv2::props::set_blend_mode(0);
    }
    const int rows = static_cast<int>(get(self, VariableId::row_count));
    // The second bound keeps `row_count` from taking the loop past the five rows that the create
    // filled.
    for (int row = 0; row < rows && row < kRows; ++row) {
        set(self, VariableId::i, row);
        set(self, VariableId::bob_y, chosen == row ? gml::lengthdir_x(1, get(self, VariableId::dir)) : 0.0);
        if (!row_shown(self, row)) continue;
        const double icon = element(self, VariableId::level_saved_sprite, row);
        const double line = y - kFirstLine + row * kLineStep;
        // The shadow goes first so that the icon covers it. It leaves out `bob_y`, so the chosen
        // icon moves up to a pixel either way over a shadow that stays put; at 4 degrees a draw
        // one swing takes 90 draws.
        qwv2::props::draw_sprite_with({icon, 0, x + 1, line + 1, 1, 1, 0, kBlack, 0.5});
        qwv2::props::draw_sprite_with({icon, 0, x, line + get(self, VariableId::bob_y)});
    }
    set(self, VariableId::i, rows);
    set(self, VariableId::dir, get(self, VariableId::dir) + 4);
}

void weapon_rack_take(GMLInstance* self, GMLInstance*)
{
    const int chosen = selected(self);
    // This check has to precede the clearing below, which would make a row that is already taken
    // look available again.
    if (chosen <= -1 || !row_shown(self, chosen)) return;
    // Clearing every row before marking the new one puts the previous weapon back: after taking
    // row 0 and then row 3, only row 3 is missing.
    for (int row = 0; row < kRows; ++row) set_element(self, VariableId::taken, row, 0.0);
    if (GMLInstance* player = qwv2::characters::first_player()) {
        set(player, Builtin::sprite_index, ToIndex(kRackRows[chosen].pose));
        set(player, VariableId::ammo, kRackRows[chosen].ammo);
        // Read back from the player, so it has to follow the sprite change above; otherwise the
        // global would keep the old pose.
        set_global(GlobalSlot::player_sprite, get(player, Builtin::sprite_index));
    }
    // The reserve is replaced, not added to: the shotgun sets 6 and 10, and the big machine gun
    // after it sets 40 and 0, dropping what was left.
    set_global(GlobalSlot::reserve_ammo, kRackRows[chosen].reserve);
    set_element(self, VariableId::taken, chosen, 1.0);
    play_sound(ToIndex(SoundId::sndFinalCue));
}
