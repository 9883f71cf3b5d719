// Knocking an enemy down: run with the enemy as self, it puts a knocked-down
// body (objEnemyDowned) at the enemy's position whose sprite tells the kind
// that later gets up, flings it along the direction at 2 + random(2) with
// friction 0.15, turned to face back along it, shakes the screen, makes the
// restart controller's echo of the body when that controller is present,
// drops the enemy's weapon and destroys the enemy. An enemy already
// destroyed is left alone, so a body replaces it only once.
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
// The body sprite for an enemy object; 0 when no row names it (the body
// then keeps its own).
double knocked_down_body_sprite(double object);
