// Least forms of the enemy parent's handlers for the player's projectiles,
// until the enemy behaviour completes them: a player bullet or secondary
// shot that meets an enemy is destroyed with a puff where it hit, and the
// enemy dies at once, leaving a corpse (objEnemyCorpse, 51) and scoring 400
// points for a bullet, 500 for a secondary shot, with a pop-up.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objEnemyParent_Collision_objPlayerBullet(gml::GMLInstance* self, gml::GMLInstance* other);
void objEnemyParent_Collision_objPlayerSecondaryShot(gml::GMLInstance* self, gml::GMLInstance* other);
