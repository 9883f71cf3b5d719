/*
 * Keeps the level's shared globals in step from two tables, and holds one flag that links a reset
 * to the code that asks about it later. level_state_reset raises the flag once its globals are
 * stored, and level_entry_take lowers it, so two resets before a take are reported as one entry.
 * Both scripts clear the caller's result and hand back the same pointer.
 */
#include "Software/Code/state/tables/LevelEntryState.h"

#include <cstddef>
#include <iterator>

#include "catalogue/Globals.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using qwv2::catalogue::GlobalSlot;

// Where set_chapter_globals puts its values, by position (the twelfth is
// not kept).
constexpr GlobalSlot kLocationCardGlobals[] = {
    GlobalSlot::location_hour,         GlobalSlot::location_minute,    GlobalSlot::location_day,
    GlobalSlot::location_month,        GlobalSlot::location_year,      GlobalSlot::location_final_hour,
    GlobalSlot::location_final_minute, GlobalSlot::location_final_day, GlobalSlot::location_final_month,
    GlobalSlot::location_final_year,   GlobalSlot::location_place,
};

struct EntryValue {
    GlobalSlot global;
    double value;
};

// In the order they are stored.
constexpr EntryValue kLevelEntryValues[] = {
    {GlobalSlot::score_kills, 0},         {GlobalSlot::hud_ammo, -1},
    {GlobalSlot::weapon_ammo, 0},         {GlobalSlot::combo_count, 0},
    {GlobalSlot::combo_timer, -100},      {GlobalSlot::score_combo, 0},
    {GlobalSlot::shown_points, 0},        {GlobalSlot::score_boldness, 0},
    {GlobalSlot::score_flexibility, 0},   {GlobalSlot::checkpoint_kill_count, 0},
    {GlobalSlot::score_mobility, 0},      {GlobalSlot::raw_kill_points, 0},
    {GlobalSlot::score_time_bonus, 0},    {GlobalSlot::score_special, 0},
    {GlobalSlot::level_time_steps, 0},    {GlobalSlot::kill_count, 0},
    {GlobalSlot::special_factor_a, 1},    {GlobalSlot::special_factor_b, 1},
    {GlobalSlot::special_factor_c, 1},    {GlobalSlot::special_factor_d, 1},
    {GlobalSlot::special_pair_value, -1}, {GlobalSlot::special_factor_e, 1},
};

// Starts false, so a take before the first reset reports no entry.
bool g_levelEntered = false;

}  // namespace

namespace qwv2::tables {

bool level_entry_take()
{
    // The flag is copied before it is lowered; in the other order the function would return false
    // every time.
    const bool entered = g_levelEntered;
    g_levelEntered = false;
    return entered;
}

}  // namespace qwv2::tables

gml::GMLValue* set_chapter_globals(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*,
                                   const gml::GMLValue* const (&values)[12])
{
    // The bound is the table's eleven slots, not the array's twelve: values[10] goes to
    // location_place and values[11] is never read. A slot added, removed or moved in the table
    // shifts which argument lands in which global.
    for (size_t at = 0; at < std::size(kLocationCardGlobals); ++at)
        gml::value_set(gml::script::global(kLocationCardGlobals[at]), values[at]);
    gml::value_clear(result);
    return result;
}

gml::GMLValue* level_state_reset(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    gml::script::Value list;
    gml::ds_list_create(list.out());
    gml::value_set(gml::script::global(GlobalSlot::kill_sprite_list), list.get());
    // Each of these globals gets a plain number; the list handle is stored separately above
    // because it is made anew for each reset.
    for (const EntryValue& entry : kLevelEntryValues) gml::script::set_global(entry.global, entry.value);
    g_levelEntered = true;
    gml::value_clear(result);
    return result;
}
