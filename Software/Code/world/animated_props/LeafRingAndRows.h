// Decor props drawn as small leaves of sprite 1287 that the player moves.
// The spinning ring (777): 40 leaves 24 px round its origin, which takes up
// half the player's speed along the side the player brushes past, slows by
// 0.02 a step and leans its leaves back against the turn; no dead body may
// be in the room. The leaning rows (781, 1503): 20 leaves in a line from
// the origin along image_angle - 90 that turn up to 10 degrees away from
// the player level with them (at angles 0 and 90 only) and ease back by 2
// degrees a step; 781 only while a playable character exists.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void spinning_ring_create(gml::GMLInstance* self, gml::GMLInstance* other);
void spinning_ring_step(gml::GMLInstance* self, gml::GMLInstance* other);
void spinning_ring_draw(gml::GMLInstance* self, gml::GMLInstance* other);

void leaning_row_create(gml::GMLInstance* self, gml::GMLInstance* other);
void leaning_row_draw(gml::GMLInstance* self, gml::GMLInstance* other);
// 781: leans away only while a playable character exists.
void leaning_row_a_step(gml::GMLInstance* self, gml::GMLInstance* other);
// 1503: leans away from any instance of the player family.
void leaning_row_b_step(gml::GMLInstance* self, gml::GMLInstance* other);
