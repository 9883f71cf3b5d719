/*
 * Draws a wall as copies of its sprite, one every 32 pixels, with nothing stored between draws.
 * The draw handler picks the axis, the count is measured on the mask, and each pass paints one
 * shadow and one segment. The create has to run first, because it sets the mask that gives the
 * length; a later sprite change can then alter the look and the axis's choice without resizing the
 * mask.
 */
#include "Software/Code/world/doors_props_walls/Walls.h"

#include <cmath>

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;
using qwv2::props::WallAxis;

constexpr double kSegmentPitch = 32.0;
constexpr double kWallShadowOffset = 3.0;

void draw_wall_along(GMLInstance* self, WallAxis axis)
{
    const int32_t count = qwv2::props::wall_segment_count(self, axis);
    set(self, VariableId::loop_index, 0.0);
    for (int32_t n = 0; n < count; ++n) {
        const qwv2::props::WallSegment draw = qwv2::props::wall_segment(self, axis, n);
        // The shadow goes first so that the segment covers all but its offset edge.
        qwv2::props::draw_sprite_with(draw.shadow);
        qwv2::props::draw_sprite_plain(draw.segment.sprite, draw.segment.frame, draw.segment.x, draw.segment.y);
        set(self, VariableId::loop_index, n + 1.0);
    }
}

}  // namespace

namespace qwv2::props {

WallAxis wall_axis(const GMLInstance* self)
{
    const double width = slot_number(self, gml::kVarSpriteWidth);
    const double height = slot_number(self, gml::kVarSpriteHeight);
    // Both tests are strict: 32 by 8 is a row, 8 by 32 a column, and equal sizes fall through to
    // None.
    if (width > height) return WallAxis::Horizontal;
    if (height > width) return WallAxis::Vertical;
    return WallAxis::None;
}

int32_t wall_segment_count(const GMLInstance* self, WallAxis axis)
{
    const double mask = get(self, Builtin::mask_index);
    if (axis == WallAxis::None) return 0;
    // The length is taken along the drawing axis and rounded up. A mask 70 pixels wide gives 70 /
    // 32 = 2.19, so 3 segments, the last running past the mask instead of leaving a gap; 64 gives
    // exactly 2.
    const double extent = axis == WallAxis::Horizontal ? sprite_width(mask) : sprite_height(mask);
    return static_cast<int32_t>(std::ceil(extent / kSegmentPitch));
}

WallSegment wall_segment(const GMLInstance* self, WallAxis axis, int32_t n)
{
    // Just the coordinate along the axis moves: segment 2 of a row lies at x + 64 with y
    // unchanged.
    const double x = get(self, Builtin::x) + (axis == WallAxis::Horizontal ? kSegmentPitch * n : 0.0);
    const double y = get(self, Builtin::y) + (axis == WallAxis::Vertical ? kSegmentPitch * n : 0.0);
    const double sprite = get(self, Builtin::sprite_index);
    const double frame = get(self, Builtin::image_index);
    return {.shadow = {.sprite = sprite,
                       .frame = frame,
                       .x = x + kWallShadowOffset,
                       .y = y + kWallShadowOffset,
                       .xscale = get(self, Builtin::image_xscale),
                       .yscale = get(self, Builtin::image_yscale),
                       .angle = get(self, Builtin::image_angle),
                       .colour = 0.0,
                       .alpha = 0.5},
            .segment = {.sprite = sprite, .frame = frame, .x = x, .y = y}};
}

}  // namespace qwv2::props

// With mask_index at GameMaker's default of -1, the collision shape would follow each later change
// of sprite.
void wall_create(GMLInstance* self, GMLInstance*) { set(self, Builtin::mask_index, get(self, Builtin::sprite_index)); }

void wall_draw(GMLInstance* self, GMLInstance*)
{
    // At most one branch runs; for None loop_index keeps its old value.
    const WallAxis axis = qwv2::props::wall_axis(self);
    if (axis == WallAxis::Horizontal) draw_wall_horizontal(self);
    if (axis == WallAxis::Vertical) draw_wall_vertical(self);
}

void draw_wall_horizontal(GMLInstance* self) { draw_wall_along(self, WallAxis::Horizontal); }
void draw_wall_vertical(GMLInstance* self) { draw_wall_along(self, WallAxis::Vertical); }
