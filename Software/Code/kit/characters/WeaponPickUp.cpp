/*
 * Decides between taking a weapon and throwing the held one, and dresses the taker for what it
 * took. The search clears the global action_taken, tries the weapons under the player in turn, and
 * sets it once one is taken; if it is still 0 at the end, the caller throws instead. Taking goes
 * through player_take_weapon, which first lets the characters throw, then asks armed_sprite for
 * the new look. That lookup goes from weapon number to table row by an index built at compile
 * time, then along the row's cells by character, and for some author cells on to a second table
 * split by kill count.
 */
#include "Software/Code/kit/characters/WeaponPickUp.h"

#include <array>
#include <cstddef>

#include "Software/Code/kit/paths/SightLines.h"
#include "Software/Code/state/tables/WeaponThrowTable.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::player {

namespace {

using namespace gml::script;
using catalogue::GlobalSlot;
using catalogue::ObjectId;
using catalogue::ToIndex;
using catalogue::VariableId;

constexpr int16_t kAuthorObject = 1048;

// One character's sprite within a weapon's row.
struct ArmedCell {
    int16_t character;
    int16_t sprite;  // -1: the author's own table decides
};
struct ArmedRow {
    // The second entry is -1 when the row serves a single weapon.
    int16_t weapons[2];
    // Copied to takesRounds for cells with a sprite of their own; the author's table carries its
    // own flag instead.
    bool firearm;
    // Rows list at most twelve characters. Cells left out are zero-filled, so character 0 marks an
    // unused cell.
    ArmedCell cells[12];
};

// Armed sprite by weapon object (two for the rows that serve a pair) and
// character object.
constexpr ArmedRow kArmedRows[] = {
    {{144, -1}, false, {{35, 11}}},
    {{1351, -1}, false, {{1067, 3894}}},
    {{2261, -1}, false, {{866, 3923}}},
    {{180, -1}, true, {{866, 3856}}},
    {{1368, -1}, false, {{1347, 2354}}},
    {{83, -1},
     false,
     {{35, 9}, {185, 321}, {763, 1238}, {859, 1811}, {866, 1402}, {kAuthorObject, -1}, {1067, 1780}, {1225, 2396}}},
    {{910, -1}, false, {{866, 1404}}},
    {{2293, -1}, false, {{866, 1403}}},
    {{2105, -1}, false, {{2104, 3601}, {2157, 3694}}},
    {{936, -1}, false, {{35, 1578}, {763, 3361}, {1347, 2357}, {2104, 3605}, {2157, 3693}}},
    {{940, -1}, false, {{35, 1579}, {763, 3995}}},
    {{881, -1}, false, {{185, 2851}, {859, 2865}, {866, 1405}, {kAuthorObject, -1}, {1225, 2397}, {1347, 2347}}},
    {{174, -1}, false, {{185, 322}, {763, 1239}, {859, 1833}, {kAuthorObject, -1}, {1067, 1781}}},
    {{173, 175},
     false,
     {{185, 323},
      {763, 1240},
      {859, 1812},
      {866, 1407},
      {kAuthorObject, -1},
      {1067, 1782},
      {1225, 2400},
      {1347, 2349}}},
    {{2106, -1}, false, {{2104, 3602}, {2157, 3695}}},
    {{1350, -1}, false, {{2104, 3604}, {2157, 3697}}},
    {{176, -1}, false, {{185, 324}, {763, 1241}, {859, 465}, {kAuthorObject, -1}, {1067, 1783}, {1347, 2353}}},
    {{177, -1},
     true,
     {{35, 1584},
      {185, 325},
      {763, 1242},
      {859, 1832},
      {866, 1409},
      {kAuthorObject, -1},
      {1067, 1784},
      {1199, 2046},
      {1225, 2402},
      {1347, 2355},
      {2104, 3719},
      {2157, 3698}}},
    {{723, -1}, true, {{185, 2848}, {859, 2866}, {866, 1479}, {kAuthorObject, -1}, {1225, 2399}, {1347, 3242}}},
    {{882, -1}, true, {{866, 1408}}},
    {{880, -1},
     true,
     {{185, 2852},
      {763, 2337},
      {859, 2883},
      {866, 1482},
      {kAuthorObject, -1},
      {1067, 1785},
      {1225, 2403},
      {1347, 2356}}},
    {{150, 100}, true, {{35, 10}, {185, 2849}, {859, 2868}, {866, 1406}, {kAuthorObject, -1}, {1225, 2398}}},
    {{178, -1},
     true,
     {{185, 327},
      {763, 1244},
      {859, 1815},
      {866, 1410},
      {kAuthorObject, -1},
      {1067, 1787},
      {1225, 2405},
      {1347, 3229}}},
    {{179, -1}, true, {{35, 1583}, {185, 320}, {763, 1237}, {859, 1810}, {kAuthorObject, -1}, {1067, 1779}}},
    {{724, -1}, true, {{185, 2850}, {859, 2867}, {866, 1478}, {kAuthorObject, -1}, {1225, 2401}}},
    {{1348, -1}, true, {{763, 2334}, {1347, 2348}}},
    {{1818, -1}, true, {{1199, 3165}, {1225, 3908}}},
    {{1352, -1}, true, {{kAuthorObject, 2330}, {1199, 3192}, {1347, 2351}, {2104, 3603}, {2157, 3696}}},
    {{1349, -1}, true, {{763, 2336}, {1347, 2352}}},
    {{741, -1}, false, {{763, 2335}, {1347, 2350}}},
};

// The author's two forms: below a kill count of 2, and from 2 on.
struct AuthorRow {
    // Paired as in ArmedRow, with -1 for no second weapon.
    int16_t weapons[2];
    ArmedSprite early;
    ArmedSprite later;
};
// Each author cell of -1 in the table above has its row here, and a new one needs a row too or the
// lookup finds no sprite. The values follow the field order of ArmedSprite: {2030, false, 0.2,
// 1.0} is sprite 2030, no rounds, image speed 0.2, starting at frame 1. An early sprite of -1, as
// for 173 and 175, means there is no armed form below two kills.
constexpr AuthorRow kAuthorRows[] = {
    {{83, -1}, {2014}, {2542}},
    {{881, -1}, {2015}, {2544}},
    {{174, -1}, {2329}, {2543}},
    {{173, 175}, {-1}, {2548}},
    {{176, -1}, {2099}, {2551}},
    {{177, -1}, {2032, true, 0.5, 0.0}, {2552, true}},
    {{723, -1}, {2030, false, 0.2, 1.0}, {2547, true}},
    {{880, -1}, {2028, false, 0.2, 1.0}, {2539, true}},
    {{150, 100}, {2029, false, 0.15, 1.0}, {2545, true}},
    {{178, -1}, {2033, false, 0.2, 1.0}, {2540, true}},
    {{179, -1}, {2326, false, 0.2, 1.0}, {2541, true}},
    {{724, -1}, {2031, false, 0.2, 1.0}, {2550, true}},
};

constexpr int32_t kPickUpSearchScale = 3;
constexpr int32_t kPickUpSightMask = 3855;
constexpr int32_t kPickUpRestMask = 388;
constexpr double kPickUpSightStep = 8.0;
constexpr double kHardModeCut = 0.35;
constexpr int32_t kTakeSound = 16;

// A weapon of -1 would match the empty second slot, so the number must be checked as non-negative
// before.
bool serves(const int16_t (&weapons)[2], int32_t weapon) { return weapons[0] == weapon || weapons[1] == weapon; }

// Weapon object -> its row of the armed sprites (-1 for none).
constexpr int32_t kArmedWeaponLimit = 2400;
// Runs at compile time, so a table weapon of 2400 or above stops the build instead of writing past
// the array. If two rows named the same weapon, the later one would win.
constexpr std::array<int8_t, kArmedWeaponLimit> index_armed_rows()
{
    std::array<int8_t, kArmedWeaponLimit> index{};
    // The array starts as zeros, and 0 is a valid row, so every entry has to be set to -1 first.
    for (int8_t& at : index) at = -1;
    for (size_t row = 0; row < std::size(kArmedRows); ++row)
        for (int16_t weapon : kArmedRows[row].weapons)
            if (weapon >= 0) index[static_cast<size_t>(weapon)] = static_cast<int8_t>(row);
    return index;
}
constexpr std::array<int8_t, kArmedWeaponLimit> kArmedRowByWeapon = index_armed_rows();

int32_t object_of(const GMLInstance* instance) { return static_cast<int32_t>(get(instance, Builtin::object_index)); }

}  // namespace

// Looks up the row by weapon and the cell by character. Weapon 177 with character 866 gives sprite
// 1409 with rounds; with the author it gives 2032 at image speed 0.5 from frame 0 for a kill count
// of 1, and 2552 with the animation left alone from 2 on. An unknown weapon or pair gives the
// default, whose sprite is -1.
ArmedSprite armed_sprite(int32_t weaponObject, int32_t characterObject, double authorKillCount)
{
    // The index is read straight from the number, so this range check has to come first.
    if (weaponObject < 0 || weaponObject >= kArmedWeaponLimit) return {};
    const int8_t rowIndex = kArmedRowByWeapon[static_cast<size_t>(weaponObject)];
    if (rowIndex < 0) return {};
    const ArmedRow& row = kArmedRows[rowIndex];
    for (const ArmedCell& cell : row.cells) {
        // Without the test for 0, a character object of 0 would match an unused cell and get
        // sprite 0.
        if (cell.character != characterObject || cell.character == 0) continue;
        if (cell.sprite >= 0) return {cell.sprite, row.firearm};
        for (const AuthorRow& author : kAuthorRows)
            if (serves(author.weapons, weaponObject)) return authorKillCount < 2.0 ? author.early : author.later;
    }
    return {};
}

}  // namespace qwv2::player

void player_take_weapon(gml::GMLInstance* weapon, int32_t characterObject, int32_t weaponObject, double rounds)
{
    using namespace qwv2::player;
    set_global(GlobalSlot::no_pickup_bonus, 0.0);
    // Each character throws with the weapon being taken as its other
    // instance, which the throw does not read.
    (void)weapon;
    // The throws come before any new sprite or ammo is written, so each character still has its
    // old state when it throws. All instances throw, but only the first one is armed below.
    with_object(ObjectId::objPlayerParent, [](GMLInstance* character) { player_throw_weapon(character); });
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player != nullptr) {
        set(player, Builtin::image_speed, 0.0);
        const ArmedSprite armed = armed_sprite(weaponObject, characterObject, get(player, VariableId::kill_count));
        // With no sprite for the pair the player keeps the look the throw left it, with its
        // animation stopped.
        if (armed.sprite >= 0) {
            set(player, Builtin::sprite_index, armed.sprite);
            // A negative speed keeps the 0 set above; a negative image index below likewise keeps
            // the current frame.
            if (armed.imageSpeed >= 0.0) set(player, Builtin::image_speed, armed.imageSpeed);
            // For weapons that take no rounds, ammo stays as it was after the throw.
            if (armed.takesRounds) set(player, VariableId::ammo, rounds);
            if (armed.imageIndex >= 0.0) set(player, Builtin::image_index, armed.imageIndex);
        }
    }
    play_sound(kTakeSound);
}

gml::GMLValue* player_take_weapon(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*,
                                  const gml::GMLValue* character, const gml::GMLValue* weapon,
                                  const gml::GMLValue* rounds)
{
    // Script numbers are cut to whole object numbers here; self is the weapon.
    player_take_weapon(self, static_cast<int32_t>(gml::arg_real(character)),
                       static_cast<int32_t>(gml::arg_real(weapon)), gml::arg_real(rounds));
    return gml::value_init_real(result, 0.0);
}

// Tries the weapons one by one and throws only when none was taken. The player is tripled in size
// for the search, which widens the overlap test, and goes back to scale 1 afterwards.
gml::GMLValue* player_pick_up_or_throw(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace qwv2::player;
    set_global(GlobalSlot::action_taken, 0.0);
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player != nullptr) {
        set(player, Builtin::image_xscale, kPickUpSearchScale);
        set(player, Builtin::image_yscale, kPickUpSearchScale);
        with_object(ObjectId::objWeaponParent, [player](GMLInstance* weapon) {
            const double wx = get(weapon, Builtin::x);
            const double wy = get(weapon, Builtin::y);
            if (!place_meeting_at(weapon, wx, wy, ObjectId::objPlayerParent)) return;
            // The loop can't be left early, so after one weapon is taken the remaining ones drop
            // out here.
            if (global_number(GlobalSlot::action_taken) != 0.0) return;
            set(weapon, Builtin::mask_index, kPickUpSightMask);
            set(weapon, Builtin::image_xscale, 1.0);
            set(weapon, VariableId::sight_line_result,
                sight_line_blocked(weapon, get(player, Builtin::x), get(player, Builtin::y)));
            // A weapon that doesn't lie free itself counts as in clear sight, whatever the line
            // test said. This must run before the rest mask goes back on, since the place test
            // uses the weapon's current mask.
            if (!place_free_at(weapon, wx, wy)) set(weapon, VariableId::sight_line_result, kSightClear);
            set(weapon, Builtin::mask_index, kPickUpRestMask);
            const double sight = get(weapon, VariableId::sight_line_result);
            if (sight != kSightClear && sight != kSightBlockerOnly) return;
            const int32_t kind = object_of(weapon);
            // The author refuses these two kinds below two kills. action_taken stays 0, so another
            // weapon can still be taken in this search, and otherwise the throw follows.
            if (object_of(player) == kAuthorObject && get(player, VariableId::kill_count) < 2.0 &&
                (kind == ToIndex(ObjectId::objWeaponKnife) || kind == ToIndex(ObjectId::objWeaponBlade))) {
                set(weapon, VariableId::alert_exempt, 1.0);
                return;
            }
            double rounds = get(weapon, VariableId::ammo);
            // In hard mode (1) a weapon with 30 rounds gives 30 * 0.65 = 19.5, floored to 19.
            // While the credits roll exists the rounds pass uncut.
            if (!exists(ObjectId::objCreditsRoll))
                rounds = gml::floor_real(rounds * (1.0 - global_number(GlobalSlot::hard_mode) * kHardModeCut));
            player_take_weapon(weapon, object_of(player), kind, rounds);
            // Destroyed only after its kind and rounds were read and handed over.
            gml::instance_destroy(weapon);
            set_global(GlobalSlot::action_taken, 1.0);
        });
        set(player, Builtin::image_xscale, 1.0);
        set(player, Builtin::image_yscale, 1.0);
    }
    // Throws from self, not from the player found above, so it also happens when no player
    // instance was found.
    if (global_number(GlobalSlot::action_taken) == 0.0) player_throw_weapon(self);
    return gml::value_init_real(result, 0.0);
}
