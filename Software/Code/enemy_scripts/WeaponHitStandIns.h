// Least forms of the enemy scripts that a weapon's hit calls, until the
// enemies' own death and drop scripts come: the outright kill by a weapon
// (a corpse, sounds 13 and 17, 400 points with their pop-up), the weapon an
// enemy drops (none yet: no enemy shows a weapon the drop knows) and the
// directed blood spray (one spray flung along the direction).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Self the enemy, other the weapon; the caller destroys the enemy.
void enemy_kill_by_weapon(gml::GMLInstance* self, gml::GMLInstance* other);
// Self the enemy.
void enemy_drop_weapon(gml::GMLInstance* self);
// A spray at (x, y) flung along the direction.
void hit_spray_directed(double x, double y, double direction);
