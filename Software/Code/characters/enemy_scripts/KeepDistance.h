// The unarmed figures' way of keeping away from the player: within 64
// pixels the figure backs off one pixel per axis into free space (walls
// solid for the test), facing the player, in its walking sprite at 0.1;
// farther it stands and turns toward the player by at most 10 degrees a
// step. Self is the figure; (px, py) the player's position. Stores
// target_distance and, while backing off, knock_direction (the direction
// from the player to the figure).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void enemy_keep_distance(gml::GMLInstance* self, double px, double py, double walkSprite);
