/*
 * Keeps the six factions' enemies, weapons and texts as constant tables, copies them into the
 * editor's script arrays and keeps the selected faction on one that is allowed. Script code then
 * reads those arrays by faction number and by kind or choice number, so the order of the rows here
 * is the numbering. The setup ends by selecting a faction through the same stepping routine used
 * later, which reads faction_last and the global faction_enabled flags; both must be written
 * before it runs.
 */
#include "Software/Code/editor/tools/EnemyPalette.h"

#include <cmath>
#include <cstdint>

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"

namespace qwv2::editor {

namespace {

// Faction 0's second rifle has no caption of its own; the troopers' only
// firearm shows the same one.
constexpr WeaponChoice kMafiaGuns[] = {
    {70, "M16"}, {1500, "Rifle"}, {69, "Shotgun"}, {68, "DoubleBarrel"}, {75, "Silencer"}};
// A choice's position is its column in gun_sprite and gun_name, so reordering a list changes which
// weapon a stored choice number means.
constexpr WeaponChoice kGangGuns[] = {{208, "Uzi"}, {206, "Shotgun"}, {201, "9mm"}};
constexpr WeaponChoice kCartelGuns[] = {{2288, "AK47"}, {2291, "MP5"}, {2293, "Shotgun"}, {2294, "Silencer"}};
constexpr WeaponChoice kPoliceGuns[] = {{1551, "9mm"}, {1558, "Shotgun"}};
constexpr WeaponChoice kTrooperGuns[] = {{1117, "Rifle"}};
constexpr WeaponChoice kGuardGuns[] = {{2679, "Magnum"}, {2680, "Shotgun"}};

constexpr WeaponChoice kMafiaMelee[] = {{67, "Bat"}, {66, "Club"}, {73, "Knife"}, {74, "Pipe"}};
constexpr WeaponChoice kGangMelee[] = {{202, "Bat"}, {203, "Chain"}, {204, "Knife"}, {205, "Pipe"}};
constexpr WeaponChoice kCartelMelee[] = {{2290, "Machete"}, {2292, "Pipe"}, {2289, "Knife"}};
constexpr WeaponChoice kPoliceMelee[] = {{1553, "Baton"}};
constexpr WeaponChoice kTrooperMelee[] = {{1118, "Machete"}};
constexpr WeaponChoice kGuardMelee[] = {{2681, "Baton"}};

// The row is the faction number, which also indexes faction_enabled and the sprite lists in
// FactionRules.cpp. A weapon sprite added here must be added there too, or its placed enemies stay
// when the faction is disallowed. Sprites can repeat within a row (1558 stands in columns 0 and 1
// of POLICE), so a sprite does not identify a kind.
constexpr FactionPalette kFactions[] = {
    {"MAFIA",
     76,
     {{877, 70}, {878, 69}, {876, 68}, {938, 67}, {875, 66}, {1464, 2596}, {1064, 1766}},
     kMafiaGuns,
     kMafiaMelee},
    {"GANG",
     299,
     {{186, 208}, {184, 206}, {183, 201}, {941, 202}, {170, 205}, {1289, 2194}, {1064, 1766}},
     kGangGuns,
     kGangMelee},
    {"CARTEL",
     2296,
     {{1357, 2294}, {1358, 2293}, {1356, 2288}, {1355, 2290}, {1354, 2289}, {1464, 2596}, {1064, 1766}},
     kCartelGuns,
     kCartelMelee},
    {"POLICE",
     1554,
     {{934, 1558}, {933, 1558}, {932, 1551}, {939, 1553}, {931, 1553}, {937, 1570}, {1064, 1766}},
     kPoliceGuns,
     kPoliceMelee},
    {"TROOPER",
     1119,
     {{697, 1117}, {696, 1117}, {674, 1117}, {672, 1118}, {672, 1118}, {704, 1161}, {1064, 1766}},
     kTrooperGuns,
     kTrooperMelee},
    {"GUARD",
     2685,
     {{1533, 2679}, {1534, 2680}, {1532, 2680}, {1531, 2681}, {1530, 2681}, {937, 1570}, {1064, 1766}},
     kGuardGuns,
     kGuardMelee},
};

// Shares its index with the kinds columns above: 0 is STATIC and 6 is DOG in every faction. A
// missing entry would compile and leave null texts.
constexpr KindBehaviour kBehaviours[kEnemyKinds] = {
    {"STATIC", "Stands still until player is seen"},         {"PATROL", "Turns 90 degrees left when path is blocked"},
    {"RANDOM", "Walks around randomly, occasionally stops"}, {"PATROL", "Turns 90 degrees left when path is blocked"},
    {"RANDOM", "Walks around randomly, occasionally stops"}, {"FAT", "Turns 90 degrees left when path is blocked"},
    {"DOG", "Follows left wall, turns around corners"},
};

}  // namespace

std::span<const FactionPalette> enemy_palette() { return kFactions; }
std::span<const KindBehaviour> kind_behaviours() { return kBehaviours; }

}  // namespace qwv2::editor

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::VariableId;

GMLValue* cell(GMLInstance* self, VariableId table, uint32_t row, uint32_t column)
{
    return gml::value_element_2d(slot(self, table), row, column);
}

void fill_choices(GMLInstance* self, uint32_t faction, std::span<const qwv2::editor::WeaponChoice> choices,
                  VariableId sprites, VariableId names, VariableId last)
{
    for (uint32_t n = 0; n < choices.size(); ++n) {
        gml::value_set_real(cell(self, sprites, faction, n), choices[n].sprite);
        gml::value_set_string(cell(self, names, faction, n), TxString(choices[n].name));
    }
    // Stores the highest valid index, not the count: MAFIA's five guns give 4 and POLICE's single
    // baton gives 0. A list needs at least one choice, since the unsigned subtraction would wrap
    // on an empty one.
    gml::value_set_real(gml::value_element(slot(self, last), faction), static_cast<double>(choices.size() - 1));
}

bool faction_allowed(double faction)
{
    const GMLValue* flag =
        gml::value_element_get(global(GlobalSlot::faction_enabled), static_cast<uint32_t>(std::trunc(faction)));
    // The tag is tested before the number is read, so a flag that holds no number counts as not
    // allowed.
    return gml::value_tag(flag) == gml::ValueTag::Real && gml::value_number(flag) != 0;
}

}  // namespace

void editor_init_enemy_palette(GMLInstance* self)
{
    const auto factions = qwv2::editor::enemy_palette();
    for (uint32_t f = 0; f < factions.size(); ++f) {
        for (uint32_t k = 0; k < qwv2::editor::kEnemyKinds; ++k)
            gml::value_set_real(cell(self, VariableId::enemy_sprite, f, k), factions[f].kinds[k].sprite);
        fill_choices(self, f, factions[f].guns, VariableId::gun_sprite, VariableId::gun_name, VariableId::gun_last);
        fill_choices(self, f, factions[f].melee, VariableId::melee_sprite, VariableId::melee_name,
                     VariableId::melee_last);
    }
    const auto behaviours = qwv2::editor::kind_behaviours();
    for (uint32_t k = 0; k < behaviours.size(); ++k) {
        gml::value_set_string(gml::value_element(slot(self, VariableId::behaviour_name), k),
                              TxString(behaviours[k].name));
        gml::value_set_string(gml::value_element(slot(self, VariableId::behaviour_description), k),
                              TxString(behaviours[k].description));
    }
    for (uint32_t f = 0; f < factions.size(); ++f) {
        gml::value_set_string(gml::value_element(slot(self, VariableId::faction_name), f), TxString(factions[f].name));
        for (uint32_t k = 0; k < qwv2::editor::kEnemyKinds; ++k)
            gml::value_set_real(cell(self, VariableId::enemy_object, f, k), factions[f].kinds[k].object);
        gml::value_set_real(gml::value_element(slot(self, VariableId::faction_sprite), f), factions[f].sprite);
    }
    set(self, VariableId::faction_last, static_cast<double>(factions.size() - 1));
    // The flags are global, so this replaces whatever choice of factions was in force before.
    for (uint32_t f = 0; f < factions.size(); ++f)
        gml::value_set_real(gml::value_element(global(GlobalSlot::faction_enabled), f), f == 1 ? 1 : 0);
    set(self, VariableId::i, static_cast<double>(factions.size()));
    set(self, VariableId::preview_frame, 0);
    set(self, VariableId::enemy_kind, 0);
    set(self, VariableId::faction, 0);
    // Faction 0 was just disallowed, so with faction_last at 5 the search moves once, from 0 to 1,
    // and stops there.
    editor_step_faction(self, 1);
    set(self, VariableId::place_angle, 0);
}

// The current faction is tested before any move, so a caller that wants the next one must change
// the faction first. With only 0 and 3 allowed, a start at 4 goes 5, 0 forwards, and straight to 3
// backwards.
void editor_step_faction(GMLInstance* self, double direction)
{
    const double last = get(self, VariableId::faction_last);
    const double start = get(self, VariableId::faction);
    double faction = start;
    // One pass round every faction at most: with none allowed the search
    // would never end.
    for (double steps = 0; !faction_allowed(faction); ++steps) {
        // With faction_last at 5 this ends the search after seven moves, when all six factions
        // have been tested. Seven moves leave the faction one place past its start, so the start
        // is put back explicitly.
        if (steps > last + 1) {
            faction = start;
            break;
        }
        if (direction == 1) faction = faction < last ? faction + 1 : 0;
        else faction = faction > 0 ? faction - 1 : last;
    }
    set(self, VariableId::faction, faction);
}
