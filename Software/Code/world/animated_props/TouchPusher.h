// The touch-triggered pusher (1371): touched by the player while not solid,
// it plays its animation once and, while it runs and the player still
// overlaps it, shoves that player 3 px a step the way it faces, cancelling
// the player's own movement. The spawner (1372) places one on itself,
// facing its way.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Collision with the player family: image_speed = 0.15; touched_by = the
// player (a solid pusher ignores the touch).
void touch_pusher_player_contact(gml::GMLInstance* self, gml::GMLInstance* other);
// The shove while playing and overlapping the very player that touched it.
void touch_pusher_step(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed = 0; touched_by = -1234 (no instance).
void touch_pusher_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed = 0.2; pusher = a new 1371 here, turned as the spawner.
void pusher_spawner_create(gml::GMLInstance* self, gml::GMLInstance* other);
