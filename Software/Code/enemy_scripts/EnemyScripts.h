// The enemy behaviour scripts that the shared chase scripts call. The
// create script and the path scripts are built as far as the chase needs
// them; the reactions of the player characters do nothing until those
// characters exist.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

using gml::GMLInstance;
using gml::GMLValue;

// The create script of the pathing enemies: their chase variables, their
// own open path and their home point at the creation position.
void enemy_pathing_create(GMLInstance* self);
// Unless the enemy is already on its way home (the home-return flag set and
// a path running): ends the current path, plans a grid path to the home
// point, starts it at speed 2.5 and sets the flag.
void enemy_path_home(GMLInstance* self, double path);
// Keeps the enemy on a grid path toward the target: a new path when none
// runs.
void enemy_path_pursuit(GMLInstance* self, double x, double y, double sight);
void player_struck_reaction(GMLInstance* self, GMLInstance* other);
void spawn_character_reaction(GMLInstance* self);

GMLValue* enemy_pathing_create(GMLValue* result, GMLInstance* self, GMLInstance* other);
GMLValue* enemy_path_home(GMLValue* result, GMLInstance* self, GMLInstance* other, const GMLValue* path);
GMLValue* enemy_path_pursuit(GMLValue* result, GMLInstance* self, GMLInstance* other, const GMLValue* x,
                             const GMLValue* y, const GMLValue* sight);
GMLValue* player_struck_reaction(GMLValue* result, GMLInstance* self, GMLInstance* other);
GMLValue* spawn_character_reaction(GMLValue* result, GMLInstance* self, GMLInstance* other);
