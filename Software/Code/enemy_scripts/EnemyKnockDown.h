// Knocking an enemy down: run with the enemy as self, it puts a knocked-down
// body (objEnemyDowned) at the enemy's position, flung along the direction
// at speed 2 + random(2) with friction 0.15, and destroys the enemy. An
// enemy already destroyed is left alone, so a body replaces it only once.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// (object index of the enemy, direction in degrees). No result.
gml::GMLValue* enemy_knock_down(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                const gml::GMLValue* object, const gml::GMLValue* direction);
// The form the player's contact sweeps call.
void enemy_knock_down(gml::GMLInstance* self, double object, double direction);
