// The two pieces that dress the sides of walls (objects 1338 and 1339): each
// keeps itself only where something solid lies 8 pixels above it; the shadow
// patch draws nothing but its shadow.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Create of 1338 and 1339: destroyed when place_free(x, y - 8).
void wall_piece_create(gml::GMLInstance* self, gml::GMLInstance* other);
// Draw of 1338: the sprite in black at half alpha, 3 pixels right and down.
void shadow_only_draw(gml::GMLInstance* self, gml::GMLInstance* other);
