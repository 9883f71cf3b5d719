// The wall kinds' two handlers and the two scripts that draw a wall as a
// row or a column of 32-pixel segments, each after its drop shadow (3
// pixels right and down, black at half alpha, with the instance's scale
// and angle). The segment count comes from the mask, which the create
// fixes to the creation sprite; the direction from the current sprite.
#pragma once

#include <cstdint>

#include "Software/Code/base/InstanceEffects.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Create of every wall kind: mask_index := sprite_index.
void wall_create(gml::GMLInstance* self, gml::GMLInstance* other);
// Draw of every wall kind: a row when the sprite is wider than high, a
// column when higher than wide, nothing when it is square.
void wall_draw(gml::GMLInstance* self, gml::GMLInstance* other);
// The row and the column from the instance's current x and y; loop_index
// is left at the number of segments drawn.
void draw_wall_horizontal(gml::GMLInstance* self);
void draw_wall_vertical(gml::GMLInstance* self);

namespace qwv2::props {

enum class WallAxis { None, Horizontal, Vertical };
// Which way wall_draw draws the wall, and how many segments that takes.
WallAxis wall_axis(const gml::GMLInstance* self);
int32_t wall_segment_count(const gml::GMLInstance* self, WallAxis axis);
// Segment n along the axis: its shadow (draw_sprite_ext) and the segment
// itself (draw_sprite: unit scale, unrotated, untinted).
struct WallSegment {
    SpriteDraw shadow, segment;
};
WallSegment wall_segment(const gml::GMLInstance* self, WallAxis axis, int32_t n);

}  // namespace qwv2::props
