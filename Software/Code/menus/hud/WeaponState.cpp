/*
 * Works out which firearm the HUD shows by two lookups: present_character picks the first table
 * whose character exists, and row_of finds the drawn sprite in it. weapon_state_from_sprite then
 * copies the row and the instance's ammunition into globals, which are how the answer reaches the
 * HUD. Those globals are first put into their no-firearm state, so a lookup that fails can simply
 * return.
 */
#include "Software/Code/menus/hud/WeaponState.h"

#include <cmath>
#include <initializer_list>

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
using enum qwv2::catalogue::ObjectId;

// How a row copies the ammunition: as it is, floored, or with the second
// counter (secondary_charge x 64) written first.
enum class Copy { kAmmo, kFloor, kSecond };

// Sprite 325 under objPlayerRoller, for example, finds the row with capacity 6 and icon 2, which
// become magazine_size and weapon_icon.
struct WeaponRow {
    std::initializer_list<int> sprites;
    double capacity;
    double icon;
    Copy copy = Copy::kAmmo;
};

// The lists do not own their elements; the arrays behind them last as long as kTables does, so a
// table built inside a function must not outlive it.
struct CharacterTable {
    std::initializer_list<ObjectId> characters;  // any of them present selects the table
    std::initializer_list<WeaponRow> rows;
    bool ownSprite = false;  // the companion reads its own sprite and ammunition
};

// In the order the characters are looked for; only the first present
// character's table is read.
const CharacterTable kTables[] = {
    {{objPlayerRoller},
     {{{314, 320}, 15, 0},
      {{318, 327}, 30, 0},
      {{2850, 2857}, 20, 0},
      {{2848, 2858}, 24, 0},
      {{2852, 2854}, 12, 0},
      {{325, 337}, 6, 2},
      {{2849, 2855, 2856}, 2, 2}}},
    {{objAkimboPlayer},
     {{{1810, 1816}, 15, 0},
      {{1815, 1820}, 30, 0},
      {{2867, 2871}, 20, 0},
      {{2866, 2872}, 24, 0},
      {{2882, 2883}, 12, 0},
      {{1831, 1832}, 6, 2},
      {{2868, 2869, 2870}, 2, 2},
      {{1773, 1827, 1837}, 64, 0, Copy::kSecond}}},
    {{objDualWieldPlayer, objPlayerTinted},
     {{{2356, 2368}, 12, 0},
      {{2351, 2362, 3192, 3193}, 6, 0},
      {{2348}, 20, 0},
      {{2352, 2363}, 32, 0},
      {{3242, 3243}, 24, 0},
      {{3229, 3230}, 30, 0},
      {{2360}, 5, 0},
      {{2046, 2056, 2355, 2367}, 6, 2},
      {{2433, 2435, 2436}, 64, 0, Copy::kSecond}}},
    {{objPlayerRiser}, {{{1785, 1794}, 12, 0}, {{1779, 1788}, 15, 0}, {{1787, 1795}, 30, 0}, {{1784, 1793}, 6, 2}}},
    {{objPlayerTurner},
     {{{1237, 1245}, 15, 0},
      {{1244, 1251}, 30, 0},
      {{2334, 2338}, 5, 0},
      {{2336, 2340}, 32, 0},
      {{2337, 2341}, 12, 0},
      {{1242, 1250, 1340}, 6, 2}}},
    {{objPlayerWithUseKey}, {{{1583, 1586}, 15, 0}, {{1584, 1585}, 6, 2}, {{10, 14, 15}, 2, 2}}},
    {{objPlayerBaseVariant, objPlayerPrisonVariant, objPlayerGuardVariant},
     {{{2399, 2404, 2405, 2410, 2415, 2416}, 30, 0},
      {{2403, 2414}, 12, 0},
      {{2401, 2412}, 20, 0},
      {{3603, 3609, 3696, 3702}, 6, 0},
      {{2402, 2413, 3698, 3704, 3719, 3720}, 6, 2},
      {{2398, 2408, 2409}, 2, 2}}},
    {{objPlayerGunDiscarder},
     {{{2533, 2537, 2540, 2547}, 30, 0},
      {{2529, 2541}, 15, 0},
      {{2536, 2539}, 12, 0},
      {{2534, 2550}, 20, 0},
      {{2552, 2565}, 6, 2},
      {{2006, 2545, 2546}, 2, 2}}},
    {{objRushPlayer},
     {{{1410, 1422, 1479, 1480}, 30, 0},
      {{1477, 1478}, 20, 0},
      {{1481, 1482}, 12, 0},
      {{1409, 1420}, 6, 2},
      {{1406, 1416, 1417}, 2, 2},
      {{3856, 3857}, 20, 7}}},
    {{objPlayerGunner},
     {{{533}, 0, 0},
      {{1100, 1101, 1262}, 20, 0},
      {{535, 1107, 1263}, 6, 2},
      {{536, 538}, 40, 1},
      {{1092, 1093, 1264}, 10, 1},
      {{534, 537, 3872}, 100, 3, Copy::kFloor}}},
    {{objCompanionGunner},
     {{{1737, 1740}, 15, 0},
      {{1739, 1741}, 30, 0},
      {{2899, 2904}, 20, 0},
      {{2898, 2903}, 24, 0},
      {{2900, 2905}, 12, 0},
      {{1738, 1742}, 6, 2},
      {{2897, 2901, 2902}, 2, 2}},
     true},
};

// The order of kTables is the priority: with objPlayerRoller and the companion both present, the
// companion's table, last in the list, is not reached. Null means that no listed character exists.
const CharacterTable* present_character()
{
    for (const CharacterTable& table : kTables)
        for (ObjectId character : table.characters)
            if (exists(character)) return &table;
    return nullptr;
}

// The sprite number is a double compared exactly with whole numbers; the first row listing it
// wins, and null means the table has no firearm for that sprite.
const WeaponRow* row_of(const CharacterTable& table, double sprite)
{
    for (const WeaponRow& row : table.rows)
        for (int s : row.sprites)
            if (sprite == s) return &row;
    return nullptr;
}

}  // namespace

gml::GMLValue* weapon_state_from_sprite(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    // Reset before any lookup, so that the last weapon does not linger. second_ammo is not part of
    // this and keeps its value unless a kSecond row matches.
    set_global(GlobalSlot::hud_ammo, -1);
    set_global(GlobalSlot::weapon_icon, 0);
    set_global(GlobalSlot::magazine_size, 0);
    const CharacterTable* table = present_character();
    // Without a character, or without the instance whose sprite tells the
    // weapon, there is no firearm to show.
    GMLInstance* source =
        table == nullptr ? nullptr : first_instance(table->ownSprite ? objCompanionGunner : objPlayerParent);
    // A null source gives a null row, so one test below covers every failure: no character, no
    // instance, or a sprite without a row.
    const WeaponRow* row = source == nullptr ? nullptr : row_of(*table, get(source, Builtin::sprite_index));
    if (row == nullptr) return gml::value_init_real(result, 0.0);
    // A charge of 0.5 gives 32 of the 64 that these rows have as capacity; ammo still goes to
    // hud_ammo unchanged.
    if (row->copy == Copy::kSecond) set_global(GlobalSlot::second_ammo, get(source, VariableId::secondary_charge) * 64);
    set_global(GlobalSlot::magazine_size, row->capacity);
    set_global(GlobalSlot::weapon_icon, row->icon);
    const double ammo = get(source, VariableId::ammo);
    // In a kFloor row 57.6 shows as 57, and 0.4 as 0, which the main HUD prints as Empty.
    set_global(GlobalSlot::hud_ammo, row->copy == Copy::kFloor ? std::floor(ammo) : ammo);
    return gml::value_init_real(result, 0.0);
}
