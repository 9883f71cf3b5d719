// The thrown object (objThrownWeapon): a weapon pickup that breaks into
// pieces at the first wall or door it meets, and kills (400 points, a
// corpse sliding along the throw) any enemy it touches at speed 1 or more.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Collision with objWall, objSwingDoorB and objWallSecondary.
void thrown_weapon_wall_break(gml::GMLInstance* self, gml::GMLInstance* other);
// Collision with objEnemyParent's children.
void thrown_weapon_enemy_kill(gml::GMLInstance* self, gml::GMLInstance* other);
