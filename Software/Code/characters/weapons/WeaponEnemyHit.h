// A weapon pickup meeting an enemy. The weapon parent's handler: a weapon
// that still moves at speed 5 after bouncing off the enemy knocks it down
// (or, for the rush character outside scenes, kills it), kills the one-hit
// enemy outright, and a glass weapon then shatters; a slower one only
// bounces and slows to a fifth. The blades' handler: at speed 4 or more a
// blade kills on a roll of 0 (a corpse turned back along its flight, 800
// points) and acts like any weapon on a roll of 1.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Collision of a weapon (self) with objEnemyParent's children (other).
void weapon_enemy_hit(gml::GMLInstance* self, gml::GMLInstance* other);
void blade_enemy_hit(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::weapons {

// Whether a weapon leaves the enemy alone (the blades spare fewer).
bool weapon_spares_enemy(const gml::GMLInstance* enemy, bool blade);

}  // namespace qwv2::weapons
