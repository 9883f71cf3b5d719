// The level being edited lives in the editor's own room: its settings in a
// few globals and variables of the editor, the current floor as marker,
// wall, obstacle and door instances and as tiles on the editor's layers.
// These scripts run with the editor instance as self.
#pragma once

#include <array>

#include "catalogue/Objects.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::editor {

// The tile layers the editor keeps: floor, overlay, wall joints.
inline constexpr double kFloorTileDepth = 1001;
inline constexpr double kOverlayTileDepth = 1000;
inline constexpr double kJointTileDepth = -99;
inline constexpr int kFactionCount = 6;

}  // namespace qwv2::editor

// Empties the floor and gives the level a new level's name, character and
// music state; floors, paths and the tile list stay.
void level_reset(gml::GMLInstance* self);
// Empties the floor: walls, markers, the editor's tile layers and every
// other tile the tile list names (a level's file may hold tiles at any
// depth).
void level_clear_floor(gml::GMLInstance* self);
// Every wall, door and obstacle goes, then the joint tiles follow them.
void editor_clear_walls(gml::GMLInstance* self);
void editor_clear_object_markers(gml::GMLInstance* self);
void editor_clear_bare_markers(gml::GMLInstance* self);
void editor_clear_enemy_markers(gml::GMLInstance* self);
// Deletes the editor's tile layers and every tile the list names that still
// exists, whatever its depth.
void editor_clear_tile_layers(gml::GMLInstance* self);
// Sets faction_enabled to the factions the character allows; any other
// value than a character's index allows none.
void level_default_factions(gml::GMLInstance* self, double character);

namespace qwv2::editor {

// Whether the character allows the faction (both as numbers; false for
// anything that is not a character's or faction's index).
bool character_allows_faction(double character, int faction);

// Destroys every live instance of the object and of the kinds derived from it.
void destroy_every(catalogue::ObjectId object);

// The faction_enabled flags as they stand, and set back.
using FactionFlags = std::array<double, kFactionCount>;
FactionFlags level_faction_flags();
void level_set_faction_flags(const FactionFlags& flags);

}  // namespace qwv2::editor
