/*
 * Keeps a half-size picture of two sprite rows as a trail and lays it, doubled, under a sharp copy
 * of the same rows. The create makes the picture and gives the sprites random starting frames. The
 * step smears the old picture, stamps both rows on it and moves them down; the draw shows the
 * result and then advances phase, from which sway, smear and tint are worked out. The sway
 * therefore moves on by draws and the scroll by steps. What has to last between events is held in
 * the instance's variables.
 */
#include "Software/Code/world/doors_props_walls/SwayingBandsOverlay.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/world/doors_props_walls/LayerCopy.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kBandWhite = 16777215;
// Colours hold blue in the high byte and red in the low one: 16776960 is 0xFFFF00, full blue and
// green, and 16711935 is 0xFF00FF, full blue and red.
constexpr double kBandAqua = 16776960;
constexpr double kBandFuchsia = 16711935;
// The number of frame positions the create fills. A row must not be longer, which holds for trails
// up to 3104 pixels wide: 3104 / 32 + 2 = 99.
constexpr int kBandFrames = 99;
constexpr double kBandPitch = 32;
constexpr double kBandScroll = 0.5;
// Added once a step, so a sprite stays on one frame for eight steps.
constexpr double kBandFrameStep = 0.125;

double band_view(gml::RoomArrayGlobal which) { return gml::room_array_number(which, 0); }

double band_surface_size(GMLInstance* self, GMLValue* (*query)(GMLValue*, const GMLValue*))
{
    Value size;
    query(size.out(), slot(self, VariableId::surf));
    return size.Number();
}

// The trail is half the view each way, so the draw's scale of 2 fills the view exactly. It starts
// opaque white, and the darkening in the step then fades that white out behind the rows.
void band_make_surface(GMLInstance* self)
{
    Value made;
    gml::surface_create(made.out(), Value(band_view(gml::kViewWView) / 2), Value(band_view(gml::kViewHView) / 2));
    set(self, VariableId::surf, made.Number());
    gml::surface_set_target(made);
    gml::draw_clear_alpha(Value(kBandWhite), Value(1));
    gml::surface_reset_target();
}

bool band_surface_live(GMLInstance* self)
{
    Value live;
    gml::surface_exists(live.out(), slot(self, VariableId::surf));
    return live.Number() > 0.0;
}

// Points at the array element itself, so a write through the result changes the stored frame
// position.
GMLValue* band_frame(GMLInstance* self, double index)
{
    return gml::value_element(slot(self, VariableId::frames), static_cast<uint32_t>(index));
}

// One band: n sprites from (x0, y0) along (dx, dy) × `spacing`, at the
// scale; the upper band of the step also advances the frame positions.
struct BandRow {
    double x0, y0, spacing, scale;
    bool advance;
};

// dx and dy are one 32 pixel pace along the swayed line, so sprite i stands at i paces from the
// row's start. On the trail the spacing is 1 and the scale 0.5; on screen both double, which keeps
// the sharp rows over their stamps.
void band_draw_row(GMLInstance* self, const BandRow& row, int count)
{
    const double dx = get(self, VariableId::dx), dy = get(self, VariableId::dy);
    set(self, VariableId::loop_index, 0);
    for (int c = 0; c < count; ++c) {
        const double i = get(self, VariableId::loop_index);
        GMLValue* frame = band_frame(self, i);
        qwv2::props::draw_sprite_with({.sprite = ToIndex(SpriteId::sprite_3010),
                                       .frame = gml::value_number(frame),
                                       .x = row.x0 + dx * i * row.spacing,
                                       .y = row.y0 + dy * i * row.spacing,
                                       .xscale = row.scale,
                                       .yscale = row.scale,
                                       .angle = get(self, VariableId::angle)});
        // Advancing after the draw, and in just one row of the step, keeps the speed at 0.125 a
        // step although four rows read the same positions between one step and the next.
        if (row.advance) gml::value_set_real(frame, gml::value_number(frame) + kBandFrameStep);
        set(self, VariableId::loop_index, i + 1);
    }
}

// Must run after each change of angle, since the rows read dx and dy and not the angle for their
// places. At angle 0 this gives (32, 0); at 3 degrees about (31.96, -1.67), so the row rises to
// the right.
void band_set_sway(GMLInstance* self)
{
    set(self, VariableId::dx, gml::lengthdir_x(kBandPitch, get(self, VariableId::angle)));
    set(self, VariableId::dy, gml::lengthdir_y(kBandPitch, get(self, VariableId::angle)));
}

}  // namespace

int overlay_band_length(double width)
{
    // Counts up to the first whole number not below width / 32 + 2, so a part sprite is rounded
    // up: 330 gives 12.3 and so 13. The two extra sprites reach beyond the right edge, and a width
    // of 0 still gives 2.
    int count = 0;
    while (count < width / kBandPitch + 2) ++count;
    return count;
}

void overlay_create(GMLInstance* self, GMLInstance*)
{
    band_make_surface(self);
    set(self, VariableId::loop_index, 0);
    for (int i = 0; i < kBandFrames; ++i) {
        const double index = get(self, VariableId::loop_index);
        gml::value_set_real(band_frame(self, index), gml::random_real(360));
        set(self, VariableId::loop_index, index + 1);
    }
    set(self, VariableId::band_y, 0);
    set(self, VariableId::phase, 0);
    set(self, VariableId::angle, 0);
    band_set_sway(self);
}

void overlay_step(GMLInstance* self, GMLInstance*)
{
    // A surface can be lost while the game runs, for instance with the graphics device. A new one
    // starts white again, without the old trail.
    if (!band_surface_live(self)) band_make_surface(self);
    // The sway is 3 * cos(phase / 2). With phase growing by 2 a draw, that is one degree of the
    // cosine per draw and a full swing in 360 draws.
    const double phase = get(self, VariableId::phase);
    set(self, VariableId::angle, gml::lengthdir_x(3, phase * 0.5));
    band_set_sway(self);
    gml::surface_set_target(slot(self, VariableId::surf));
    gml::texture_set_interpolation(Value(1));
    const double height = band_surface_size(self, gml::surface_get_height);
    // Moving up by 2 and stretching by 2 / height leaves the bottom edge in place: a height of 240
    // becomes 242, from -2 to 240. The 5 % darkening builds up, so a mark is down to about half
    // its brightness after 14 steps. This has to come before the rows are stamped, or the fresh
    // stamps would be smeared as well.
    qwv2::props::redraw_layer_into_itself(self, get(self, VariableId::surf),
                                          {.x = -gml::lengthdir_x(0.2, phase * 0.5),
                                           .y = -2,
                                           .yscale = 1 + 2 / height,
                                           .colour = merge_colour(kBandWhite, 0, 0.05)});
    const int count = overlay_band_length(band_surface_size(self, gml::surface_get_width));
    const double bandY = get(self, VariableId::band_y);
    band_draw_row(self, {0, bandY, 1, 0.5, true}, count);
    band_draw_row(self, {0, bandY + height * 0.5 + 32, 1, 0.5, false}, count);
    gml::surface_reset_target();
    // The rows are height / 2 + 32 apart, the same distance the wrap jumps back. For a height of
    // 240 the upper row runs from -16 to 136 and the lower from 136 to 288; after the wrap the
    // lower row takes over where the upper one was, and no jump shows.
    if (bandY < height * 0.5 + 16) set(self, VariableId::band_y, bandY + kBandScroll);
    else set(self, VariableId::band_y, -16);
    gml::texture_set_interpolation(Value(0));
}

void overlay_draw(GMLInstance* self, GMLInstance*)
{
    const double w = band_view(gml::kViewWView), h = band_view(gml::kViewHView);
    // From here to the last call, (0, 0) is the view's top-left corner, whatever the camera's
    // place or angle.
    gml::d3d_set_projection_ortho(Value(0), Value(0), Value(w), Value(h), Value(0));
    gml::texture_set_interpolation(Value(1));
    const double phase = get(self, VariableId::phase);
    // With no live surface the trail is left out for this draw; the next step makes it again. The
    // tint's share runs between 0 and 1: phase 0 gives 1, all fuchsia, and phase 180 gives 0, all
    // aqua.
    if (band_surface_live(self))
        gml::draw_surface_ext(slot(self, VariableId::surf), Value(0), Value(0), Value(2), Value(2), Value(0),
                              Value(merge_colour(kBandAqua, kBandFuchsia, gml::lengthdir_x(0.5, phase) + 0.5)),
                              Value(1));
    gml::texture_set_interpolation(Value(0));
    const int count = overlay_band_length(band_surface_size(self, gml::surface_get_width));
    const double bandY = get(self, VariableId::band_y);
    band_draw_row(self, {0, bandY * 2, 2, 1, false}, count);
    // Twice the trail's offset of height / 2 + 32, so that this row too lies over its stamp.
    band_draw_row(self, {0, bandY * 2 + band_surface_size(self, gml::surface_get_height) + 64, 2, 1, false}, count);
    set(self, VariableId::phase, phase + 2);
    gml::d3d_set_projection_ortho(Value(band_view(gml::kViewXView)), Value(band_view(gml::kViewYView)), Value(w),
                                  Value(h), Value(band_view(gml::kViewAngle)));
}
