/*
 * Puts script globals into the state a level begins with. Two constant tables drive it: one pairs
 * a global slot with a number, the other lists slots whose values the caller supplies. The two
 * functions share no state beyond the globals they overwrite, so neither has to run before the
 * other.
 */
#include <iterator>

#include "Software/Code/chapter_tables/ChapterTables.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;

struct EntryValue {
    GlobalSlot global;
    double value;
};

// The values a level starts with.
constexpr EntryValue kEntryValues[] = {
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

// The order is the contract with the caller: entry i receives values[i], so moving a line here
// sends a value to another global.
constexpr GlobalSlot kLocationGlobals[] = {
    GlobalSlot::location_hour,         GlobalSlot::location_minute,    GlobalSlot::location_day,
    GlobalSlot::location_month,        GlobalSlot::location_year,      GlobalSlot::location_final_hour,
    GlobalSlot::location_final_minute, GlobalSlot::location_final_day, GlobalSlot::location_final_month,
    GlobalSlot::location_final_year,   GlobalSlot::location_place,
};

}  // namespace

void level_state_reset(gml::GMLInstance*, gml::GMLInstance*)
{
    for (const EntryValue& entry : kEntryValues) gml::value_set_real(global(entry.global), entry.value);
}

void set_chapter_globals(gml::GMLInstance*, gml::GMLInstance*, const gml::GMLValue* const values[12])
{
    // The table's length bounds the loop: values[0] goes to location_hour and values[10] to
    // location_place. Each pointer read must refer to a value.
    for (size_t i = 0; i < std::size(kLocationGlobals); ++i) gml::value_set(global(kLocationGlobals[i]), values[i]);
}
