/*
 * Keeps a drawing surface for each strip, on which stains gather and slowly change. A step readies
 * the surface, redraws its content into itself and stamps the stain objects on top; a draw paints
 * the strip's segments and then the surface over them. The surface's box follows from the strip's
 * sprite, scale and angle, and its corner passes to the stamping through two globals. Room start
 * asks for a new surface, and room end releases the old one.
 */
#include "Software/Code/world/doors_props_walls/StainStrips.h"

#include "Software/Code/base/ClearedSurface.h"
#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/world/doors_props_walls/LayerCopy.h"
#include "Software/Code/kit/handlers/SurfaceRoomEnd.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::stains {

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

// Put into surf after a free, so that the liveness test fails and a new layer is made.
constexpr double kNoSurface = -1234535;
constexpr double kStainWhite = 16777215;

bool surface_live(double surface)
{
    Value id(surface), live;
    gml::surface_exists(live.out(), id.get());
    return live.Number() > 0.0;
}

}  // namespace

// Only the four exact right angles have a box; any other value, 360 and -90 included, returns
// false and leaves box untouched. The strip grows down from its origin at angle 0 and turns
// counter-clockwise. With a 16 by 8 sprite, yscale 5 and origin (100, 200), the length is 40:
// angle 0 gives left 100, top 200, 16 by 40, and angle 90 gives left 100, top 184, 40 by 16.
bool layer_box(GMLInstance* strip, LayerBox& box)
{
    const double sprite = get(strip, Builtin::sprite_index);
    const double w = props::sprite_width(sprite), h = props::sprite_height(sprite);
    const double length = h * get(strip, Builtin::image_yscale);
    const double x = get(strip, Builtin::x), y = get(strip, Builtin::y);
    const double angle = get(strip, Builtin::image_angle);
    if (angle == 0) box = {x, y, w, length};
    else if (angle == 90) box = {x, y - w, length, w};
    else if (angle == 180) box = {x - w, y - length, w, length};
    else if (angle == 270) box = {x - length, y, length, w};
    else return false;
    return true;
}

void make_layer(GMLInstance* strip)
{
    LayerBox box{};
    if (!layer_box(strip, box)) return;
    set(strip, VariableId::surf, new_cleared_surface(box.width, box.height));
}

bool layer_live(GMLInstance* strip)
{
    // A strip that never made a layer holds the default value, which may
    // name another object's surface.
    const GMLValue* surf = slot(strip, VariableId::surf);
    return gml::value_tag(surf) == gml::ValueTag::Real && surface_live(gml::value_number(surf));
}

// Must run before the surface becomes the target, because it may free or replace it. On true, surf
// is ready and the two globals hold this strip's corner; on false the caller must skip the step.
bool begin_layer_step(GMLInstance* strip)
{
    LayerBox box{};
    const bool hasLayer = layer_box(strip, box);
    if (get(strip, VariableId::refresh) == 1) {
        // The free has to come before surf is overwritten, or the id would be lost.
        if (layer_live(strip)) gml::surface_free(slot(strip, VariableId::surf));
        set(strip, VariableId::refresh, 0);
        set(strip, VariableId::surf, kNoSurface);
    }
    if (!hasLayer) return false;
    // The runtime can drop surfaces by itself, so this is tested every step; a layer made again
    // starts out empty.
    if (!layer_live(strip)) make_layer(strip);
    set_global(GlobalSlot::surface_left, box.left);
    set_global(GlobalSlot::surface_top, box.top);
    return true;
}

// Draws every stain object into the current target, shifted from room to layer coordinates: a
// stain at x 130 on a layer whose left is 100 lands at 30. The globals must still belong to the
// strip whose surface is the target. With ownColour true the colour argument is ignored.
void stamp_stains(bool ownColour, double colour)
{
    const double left = global_number(GlobalSlot::surface_left);
    const double top = global_number(GlobalSlot::surface_top);
    with_object(ObjectId::objStainParent, [&](GMLInstance* stain) {
        props::SpriteDraw draw = props::self_sprite_draw(stain);
        draw.x -= left;
        draw.y -= top;
        if (!ownColour) draw.colour = colour;
        props::draw_sprite_with(draw);
    });
}

void draw_segments(GMLInstance* strip, const SegmentRule& rule)
{
    // The spacing comes from the strip's own sprite, even when rule.sprite draws something else.
    const double h = props::sprite_height(get(strip, Builtin::sprite_index));
    set(strip, VariableId::loop_index, 0);
    // image_yscale serves as the segment count, which is why each segment is drawn at scale 1. A
    // value of 2.5 still gives three segments.
    for (int32_t i = 0; i < get(strip, Builtin::image_yscale); ++i) {
        const double index = get(strip, VariableId::loop_index);
        const double angle = get(strip, Builtin::image_angle);
        props::SpriteDraw segment = props::self_sprite_draw(strip);
        segment.sprite = rule.sprite;
        // Angle minus 90 points along the strip, downward at angle 0. With a height of 8, index 2
        // lies 16 pixels below the origin, or 16 to the right at angle 90.
        segment.x += rule.offsetX + gml::lengthdir_x(h * index, angle - 90);
        segment.y += rule.offsetY + gml::lengthdir_y(h * index, angle - 90);
        segment.xscale = 1.0;
        segment.yscale = 1.0;
        segment.alpha = 1.0;
        // The comparison is exact, so the end piece appears only when image_yscale is a whole
        // number.
        if (rule.endPiece && index == get(strip, Builtin::image_yscale) - 1) {
            segment.sprite = rule.endSprite;
            segment.frame = rule.endFrame;
        }
        props::draw_sprite_with(segment);
        set(strip, VariableId::loop_index, index + 1);
    }
}

void draw_layer(GMLInstance* strip, double alpha)
{
    LayerBox box{};
    // A strip at another angle or without a live surface draws no layer.
    if (!layer_box(strip, box) || !layer_live(strip)) return;
    gml::draw_surface_ext(slot(strip, VariableId::surf), Value(box.left), Value(box.top), Value(1), Value(1), Value(0),
                          Value(kStainWhite), Value(alpha));
}

}  // namespace qwv2::stains

namespace {

using namespace gml::script;
using namespace qwv2::stains;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kStripAnimation = 0.15;
constexpr double kStillRed = 255;
constexpr double kStillAlpha = 0.999;
constexpr double kFlowDarkening = 0.02;
constexpr double kStripLayerAlpha = 0.8;

// The redraw of the layer into itself and the stamps, with the layer as
// the target and texture filtering on.
template <class Redraw>
void stain_strip_step(GMLInstance* self, Redraw redraw)
{
    if (!begin_layer_step(self)) return;
    gml::surface_set_target(slot(self, VariableId::surf));
    gml::texture_set_interpolation(Value(1));
    // The old content is redrawn before the stamps, so this step's stains land on top unaltered.
    // Filtering matters here because the redraw shifts by parts of a pixel, which then blends
    // neighbouring pixels.
    redraw();
    stamp_stains(true, 0.0);
    gml::texture_set_interpolation(Value(0));
    // Target and filtering are global state; left set, later drawing would go into this strip's
    // surface.
    gml::surface_reset_target();
}

void stain_strip_draw(GMLInstance* self, double segmentSprite)
{
    draw_segments(self, {.sprite = segmentSprite});
    // The segments are already drawn, so a strip without a layer still shows. The test also avoids
    // switching the blend mode for nothing.
    if (!layer_live(self)) return;
    gml::draw_set_blend_mode(Value(1));
    draw_layer(self, kStripLayerAlpha);
    gml::draw_set_blend_mode(Value(0));
}

}  // namespace

void stain_strip_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, kStripAnimation);
    make_layer(self);
    set(self, VariableId::refresh, 0);
}

// The rebuild waits for the next step, where begin_layer_step sees the flag, frees any live layer
// and makes a new one.
void stain_strip_room_start(GMLInstance* self, GMLInstance*) { set(self, VariableId::refresh, 1); }

void stain_strip_room_end(GMLInstance* self, GMLInstance* other)
{
    // Without a live surface there is nothing to free, and surf becomes -1 so that no stale id
    // remains. The layer copy is released in both cases.
    if (layer_live(self)) room_end_free_render_surface(self, other);
    else set(self, VariableId::surf, -1);
    qwv2::props::free_layer_copy(self);
}

void still_stain_strip_step(GMLInstance* self, GMLInstance*)
{
    stain_strip_step(self, [self] {
        // Each axis shifts by -0.5 to just under 0.5 pixels, centred on zero, so the stains blur
        // outward without drifting to one side. The red tint takes green and blue out of what is
        // redrawn.
        const double x = gml::random_real(1) - 0.5;
        const double y = gml::random_real(1) - 0.5;
        qwv2::props::redraw_layer_into_itself(self, get(self, VariableId::surf),
                                              {.x = x, .y = y, .colour = kStillRed, .alpha = kStillAlpha});
    });
}

void flowing_stain_strip_step(GMLInstance* self, GMLInstance*)
{
    stain_strip_step(self, [self] {
        const double surf = get(self, VariableId::surf);
        Value id(surf), w, h;
        gml::surface_get_width(w.out(), id.get());
        gml::surface_get_height(h.out(), id.get());
        const double along = get(self, Builtin::image_angle) - 90;
        // The scale makes the picture 2 pixels larger each way, and the -1 offsets centre that
        // growth; the lengthdir terms then move it one pixel along the strip. For a layer 40 wide
        // and high at angle 0, the scale is 1.05 and the offset (-1, 0), so the content spreads by
        // a pixel and flows down by one. The colour, 2 percent off white, dims it a little on each
        // pass.
        qwv2::props::redraw_layer_into_itself(self, surf,
                                              {.x = gml::lengthdir_x(1, along) - 1,
                                               .y = gml::lengthdir_y(1, along) - 1,
                                               .xscale = 1 + 2 / w.Number(),
                                               .yscale = 1 + 2 / h.Number(),
                                               .colour = merge_colour(16777215, 0, kFlowDarkening),
                                               .alpha = 1});
    });
}

void still_stain_strip_draw(GMLInstance* self, GMLInstance*) { stain_strip_draw(self, ToIndex(SpriteId::sprite_2156)); }

void flowing_stain_strip_draw(GMLInstance* self, GMLInstance*)
{
    // The flowing strip repeats its own sprite as the segment, where the still one uses a fixed
    // sprite.
    stain_strip_draw(self, get(self, Builtin::sprite_index));
}
