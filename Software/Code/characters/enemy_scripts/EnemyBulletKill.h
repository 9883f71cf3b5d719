// The kill by the player's bullets: 600 points with their pop-up, the kill
// recorded for the level's bonuses, a corpse thrown along the bullet's
// flight (faster and heavier the more bullets struck at once), the restart
// controller's echo of it, the weapon dropped, a particle burst, the kill
// counted for the characters that tally kills, and the enemy destroyed.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Self the enemy, other the bullet of the collision; hits the bullets that
// struck in this step. The object index is not read.
void enemy_kill_by_bullet(gml::GMLInstance* self, gml::GMLInstance* other, double hits);
gml::GMLValue* enemy_kill_by_bullet(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                    const gml::GMLValue* object, const gml::GMLValue* hits);
// The corpse sprite for an enemy object struck by that many bullets, with
// the fragment the trooper, police and guard factions shed (self the
// victim). An object no row names gets sprite 3861.
double bullet_kill_corpse_sprite(gml::GMLInstance* self, double object, double hits);
// The light corpse sprite of the object's row, by the object or its
// faction; sprite 3861 for an object no row names. Draws nothing.
double faction_corpse_sprite(double object);
