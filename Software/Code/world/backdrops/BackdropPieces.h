// The pieces of a scrolling scenery band (objects 742, 743, 746): upright
// sprites that drift across the room, each a fixed region of its sprite with
// a gradient from its blend colour at the top to a ground tint that the sky
// backdrop in the room chooses. They go once past the room's right edge.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void backdrop_piece_tall_create(gml::GMLInstance* self, gml::GMLInstance* other);
void backdrop_piece_large_create(gml::GMLInstance* self, gml::GMLInstance* other);
void backdrop_piece_low_create(gml::GMLInstance* self, gml::GMLInstance* other);
// The step shared by the tall and low pieces, and the large piece's own.
void backdrop_piece_step(gml::GMLInstance* self, gml::GMLInstance* other);
void backdrop_piece_large_step(gml::GMLInstance* self, gml::GMLInstance* other);
void backdrop_piece_tall_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void backdrop_piece_large_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void backdrop_piece_low_draw(gml::GMLInstance* self, gml::GMLInstance* other);
