// The enemy family's hits by the player's secondary shot and by the
// mouse-aimed gun's shot. The secondary shot kills every kind but the mafia
// fat one (which only loses a point of health) for 500 points, leaving a
// corpse along the shot's flight and the dropped weapon, and ends with the
// shot. The mouse-gun shot sets the troopers on fire for 400 points: a
// running burning trooper, a burning body or a charred body in a burst of
// flames; the shot flies on. Both record the kill in the level's tallies.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Self the enemy, other the shot.
void enemy_hit_by_secondary_shot(gml::GMLInstance* self, gml::GMLInstance* other);
void trooper_hit_by_mouse_gun_shot(gml::GMLInstance* self, gml::GMLInstance* other);
