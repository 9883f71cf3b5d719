// A player-side character hit by an enemy bullet: the bullet, when it lies
// in a wall, is pushed back out along its path and counts only if it still
// touches the player; it is destroyed either way. A counted hit takes out
// the player bullets lodged in the character (each leaves a red impact
// effect), then costs one armour hit or kills the character.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// The body of the collision event with objEnemyBullet: self the character,
// other the bullet. No result.
gml::GMLValue* player_killed_by_bullet(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
