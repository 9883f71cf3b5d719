// Bodies and chunks thrown across the floor. The landing chunks (2142,
// 2143) tumble through their frames with a shadow trailing by their speed,
// and once below 1.5 px a step land on their landed sprite at a random
// angle, behind the living, with a ring of six dust puffs. The tumbling
// body (1053) spins by its speed in a random sense, stops dead inside a
// solid and bleeds spurts once when it comes to rest. The knocked-off piece
// (861) holds its frame at a random angle below 180 until its thrower sets
// its own.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void landing_chunk_create(gml::GMLInstance* self, gml::GMLInstance* other);
void landing_chunk_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void landing_chunk_step_a(gml::GMLInstance* self, gml::GMLInstance* other);
void landing_chunk_step_b(gml::GMLInstance* self, gml::GMLInstance* other);
void knocked_off_piece_create(gml::GMLInstance* self, gml::GMLInstance* other);
void tumbling_body_create(gml::GMLInstance* self, gml::GMLInstance* other);
void tumbling_body_step(gml::GMLInstance* self, gml::GMLInstance* other);
// The spurts of a body at rest: three, a few pixels behind it, aimed back
// from its image_angle within 20 degrees either way.
void spawn_body_blood_spurts(gml::GMLInstance* self);
