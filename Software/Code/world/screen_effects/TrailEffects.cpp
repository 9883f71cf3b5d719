/*
 * Keeps a picture that feeds on itself. Each step copies the trail surface, clears it, draws the
 * copy back with a small zoom and jitter, wears holes in it and paints the scene's objects on top;
 * the draw functions only show the result. Both trails share this path, and a TrailKind value
 * picks the surface size, coordinates and default zoom. Everything that lasts between steps is in
 * the instance: two surface handles, the wave and hue counters and, for the screen trail, the last
 * view position. Create must run before the first step, and room end releases the surfaces.
 */
#include "Software/Code/world/screen_effects/TrailEffects.h"

#include <cmath>

#include "Software/Code/world/screen_effects/TrailPaintList.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// Written to both handles once their surfaces are freed, so that no stale handle is left behind.
constexpr double kNoSurface = -1234;
constexpr int kStamps = 60;
// The render-target kind the room trail's surfaces are kept under, so that
// a surface made again after a loss reuses a target of the same kind.
constexpr double kRoomTrailKind = 6;

// What the two trails differ in.
struct TrailKind {
    // True for the trail in room coordinates; false for the one that follows view 0.
    bool room;
    // The wave swings 0.25 either side of this, so the screen trail's zoom runs from -0.35 to 0.15
    // and the room trail's from -1 to -0.5.
    double zoomShift;  // the default zoom wave is centred here
};
constexpr TrailKind kScreenTrail{false, -0.1};
constexpr TrailKind kRoomTrail{true, -0.75};

double view(gml::RoomArrayGlobal which) { return gml::room_array_number(which, 0); }
double room_w() { return gml::value_number(&gml::room_width_global()); }
double room_h() { return gml::value_number(&gml::room_height_global()); }

bool live(gml::GMLInstance* self, VariableId surface)
{
    Value exists;
    gml::surface_exists(exists.out(), slot(self, surface));
    return exists.Number() > 0;
}

double surface_size(gml::GMLValue* (*query)(gml::GMLValue*, const gml::GMLValue*), gml::GMLInstance* self,
                    VariableId surface)
{
    Value size;
    query(size.out(), slot(self, surface));
    return size.Number();
}

// Makes a surface, stores its handle and clears it to transparent, since a new surface's contents
// are undefined and would otherwise be fed back for many steps. It sets and resets the draw target
// itself, and step_trail() calls it through repair() before choosing its own target.
void make_cleared(gml::GMLInstance* self, VariableId surface, const TrailKind& kind)
{
    Value made;
    if (kind.room) {
        gml::surface_create_keyed(made.out(), Value(room_w()), Value(room_h()), Value(kRoomTrailKind));
    } else {
        Value w, h;
        gml::screen_base_width(w.out());
        gml::screen_base_height(h.out());
        gml::surface_create(made.out(), w, h);
    }
    gml::value_set(slot(self, surface), made.get());
    gml::surface_set_target(slot(self, surface));
    gml::draw_clear_alpha(Value(kBlack), Value(0));
    gml::surface_reset_target();
}

void create_trail(gml::GMLInstance* self, const TrailKind& kind)
{
    make_cleared(self, VariableId::trail_surface, kind);
    make_cleared(self, VariableId::trail_copy_surface, kind);
    set(self, VariableId::wave_phase, 0);
    set(self, VariableId::hue_counter, 0);
}

bool in_ending_room() { return current_room() == ToIndex(RoomId::rmCreditsRoom); }

// Picks this step's zoom. The cases run from weakest to strongest claim and each overwrites the
// one before: the idle wave, an activated hazard, the set piece in stage 2, then the ending room.
// It also moves the hue on, from 0 to 255 and round again.
void choose_zoom(gml::GMLInstance* self, const TrailKind& kind)
{
    const double hue = get(self, VariableId::hue_counter);
    set(self, VariableId::hue_counter, hue < 255 ? hue + 1 : 0);
    // wave_phase grows by half a degree a step, so one swing takes 720 steps.
    double zoom = gml::lengthdir_x(0.25, get(self, VariableId::wave_phase)) + kind.zoomShift;
    // A glow_strength of 2 gives a zoom of -8.
    if (gml::GMLInstance* hazard = first_instance(ObjectId::objChargingHazard))
        if (get(hazard, VariableId::activated) == 1) zoom = -get(hazard, VariableId::glow_strength) * 4;
    // image_xscale 1 gives -1.5 and 1.5 gives 2.5, so the zoom changes sign as the figure swells.
    if (gml::GMLInstance* setPiece = first_instance(ObjectId::objSetPieceController))
        if (get(setPiece, VariableId::stage) == 2) zoom = (get(setPiece, Builtin::image_xscale) - 1) * 8 - 1.5;
    if (in_ending_room()) {
        // Without a player the picture keeps the zoom of a player at the
        // bottom of the room.
        const double limit = room_h() - 128;
        gml::GMLInstance* player = first_instance(ObjectId::objPlayerParent);
        const double py = player != nullptr ? get(player, Builtin::y) : limit;
        // A player 200 pixels above the limit gives -3; at the limit or below it the zoom rests at
        // -0.5.
        zoom = py < limit ? (py - limit) * 0.015 : -0.5;
    }
    set(self, VariableId::zoom_amount, zoom);
}

// Surfaces can vanish between steps, for example when the graphics device is reset. This has to
// come before the copy in step_trail(), which needs both. A surface made again starts empty, so
// the trail builds up anew.
void repair(gml::GMLInstance* self, const TrailKind& kind)
{
    if (!live(self, VariableId::trail_surface)) make_cleared(self, VariableId::trail_surface, kind);
    if (!live(self, VariableId::trail_copy_surface)) make_cleared(self, VariableId::trail_copy_surface, kind);
}

// Draws last step's picture into the trail surface. It reads from the copy because a surface
// cannot be drawn into itself. A zoom of exactly 0 leaves out the scaling and the hue and only
// jitters the picture by up to half a pixel.
void feed_back(gml::GMLInstance* self, const TrailKind& kind)
{
    const double zoom = get(self, VariableId::zoom_amount);
    const gml::GMLValue* copy = slot(self, VariableId::trail_copy_surface);
    if (kind.room) {
        if (std::abs(zoom) == 0) {
            const double jy = gml::random_real(1) - 0.5;
            const double jx = gml::random_real(1) - 0.5;
            gml::draw_surface_ext(copy, Value(jx), Value(jy), Value(1), Value(1), Value(0), Value(kWhite), Value(1));
            return;
        }
        const double h = surface_size(gml::surface_get_height, self, VariableId::trail_copy_surface);
        const double w = surface_size(gml::surface_get_width, self, VariableId::trail_copy_surface);
        Value hue;
        gml::make_colour_hsv(hue.out(), Value(get(self, VariableId::hue_counter)), Value(255), Value(255));
        // One tenth of the way from white to the full hue. The blend multiplies the picture on
        // every pass, so the tint deepens the longer a trail survives.
        const double colour = merge_colour(kWhite, hue.Number(), 0.1);
        const double y = zoom - 0.5 + gml::random_real(1);
        const double x = zoom - 0.5 + gml::random_real(1);
        // A negative zoom enlarges about the middle: with width 640 and zoom -1 the scale is 642 /
        // 640 and the picture runs from about -1 to 641, give or take the jitter. A positive zoom
        // shrinks it.
        gml::draw_surface_ext(copy, Value(x), Value(y), Value(1 - 2 * zoom / w), Value(1 - 2 * zoom / h), Value(0),
                              Value(colour), Value(1));
        return;
    }
    // Surface pixels to view units: the surface has the base screen size and
    // the view its own, so the factor is the view's size over the surface's
    // (a third where the view is a third of the base size).
    const double w = surface_size(gml::surface_get_width, self, VariableId::trail_copy_surface);
    const double h = surface_size(gml::surface_get_height, self, VariableId::trail_copy_surface);
    const double fx = w > 0 ? view(gml::kViewWView) / w : 0;
    const double fy = h > 0 ? view(gml::kViewHView) / h : 0;
    // How far the view has moved since the last step, negated. If the view went 4 units right the
    // old picture is drawn 4 units left, which keeps trails fixed to the room instead of the
    // screen.
    const double followX = get(self, VariableId::last_view_left) - view(gml::kViewXView);
    const double followY = get(self, VariableId::last_view_top) - view(gml::kViewYView);
    if (std::abs(zoom) == 0) {
        const double y = followY + (gml::random_real(1) - 0.5) * fy;
        const double x = followX + (gml::random_real(1) - 0.5) * fx;
        gml::draw_surface_ext(copy, Value(x), Value(y), Value(fx), Value(fy), Value(0), Value(kWhite), Value(0.999));
        return;
    }
    const double y = followY + zoom * 0.5 + (gml::random_real(1) - 0.5) * fy;
    const double x = followX + zoom * 0.5 + (gml::random_real(1) - 0.5) * fx;
    // w * fx is the view's width, so the picture gains twice the zoom in view units: zoom -2 in a
    // view of 320 makes it 324 wide. The absolute value makes either sign enlarge.
    const double xs = (std::abs(zoom / (w * fx) * 2) + 1) * fx;
    const double ys = (std::abs(zoom / (h * fy) * 2) + 1) * fy;
    Value hue;
    gml::make_colour_hsv(hue.out(), Value(get(self, VariableId::hue_counter)), Value(255), Value(255));
    gml::draw_surface_ext(copy, Value(x), Value(y), Value(xs), Value(ys), Value(0),
                          Value(merge_colour(kWhite, hue.Number(), 0.1)), Value(0.999));
}

// Wears the picture away with sprites at a quarter to half size, at random places, angles and
// frames. Subtractive blending makes each stamp remove from the picture, so old trails break up.
// Width and height are in the units of the current projection: the room's for one trail, the
// view's for the other.
void erode(gml::GMLInstance* self, double width, double height)
{
    if (in_ending_room()) {
        set(self, VariableId::alt_room_flag, 1);
        return;
    }
    gml::draw_set_blend_mode(Value(gml::bm_subtract));
    for (int n = 0; n < kStamps; ++n) {
        const double ys = gml::random_real(0.25) + 0.25;
        const double xs = gml::random_real(0.25) + 0.25;
        const double angle = gml::random_real(360);
        const double y = std::round(gml::random_real(height));
        const double x = std::round(gml::random_real(width));
        const double frame = gml::random_real(7);
        gml::draw_sprite_ext(Value(ToIndex(SpriteId::sprite_2043)), Value(frame), Value(x), Value(y), Value(xs),
                             Value(ys), Value(angle), Value(kWhite), Value(1));
    }
    gml::draw_set_blend_mode(Value(gml::bm_normal));
}

// The order is fixed: the copy is taken before the target is cleared, and erosion comes before the
// paint list, so only old trails are worn while this step's objects go in whole.
void step_trail(gml::GMLInstance* self, gml::GMLInstance* other, const TrailKind& kind)
{
    choose_zoom(self, kind);
    repair(self, kind);
    gml::surface_copy(slot(self, VariableId::trail_copy_surface), Value(0), Value(0),
                      slot(self, VariableId::trail_surface));
    gml::surface_set_target(slot(self, VariableId::trail_surface));
    gml::draw_clear_alpha(Value(kWhite), Value(0));
    const double vw = view(gml::kViewWView);
    const double vh = view(gml::kViewHView);
    // From here the screen trail draws in view units from a corner at 0, 0 with no rotation, which
    // is why the follow offset and the paint origin are relative to the view.
    if (!kind.room) gml::d3d_set_projection_ortho(Value(0), Value(0), Value(vw), Value(vh), Value(0));
    // Smoothing is on for the feedback alone, where the picture moves by fractions of a pixel; it
    // is off again before the stamps and sprites.
    gml::texture_set_interpolation(Value(1));
    feed_back(self, kind);
    gml::texture_set_interpolation(Value(0));
    if (kind.room) erode(self, room_w(), room_h());
    else erode(self, vw, vh);
    const qwv2::trails::PaintOrigin origin =
        kind.room ? qwv2::trails::PaintOrigin{0, 0, true}
                  : qwv2::trails::PaintOrigin{view(gml::kViewXView), view(gml::kViewYView), false};
    qwv2::trails::run_paint_list(self, other, origin);
    // This comes after the paint list, so the first step's objects are wiped too and the next step
    // feeds back solid black.
    if (kind.room && get(self, VariableId::clear_pending) == 1) {
        gml::draw_clear(Value(kBlack));
        set(self, VariableId::clear_pending, 0);
    }
    gml::surface_reset_target();
    set(self, VariableId::wave_phase, get(self, VariableId::wave_phase) + 0.5);
    if (kind.room) return;
    // Gives back view 0's projection, with its angle, in place of the one set above. The view
    // position is saved only now, after feed_back() has used the old one.
    gml::d3d_set_projection_ortho(Value(view(gml::kViewXView)), Value(view(gml::kViewYView)), Value(vw), Value(vh),
                                  Value(view(gml::kViewAngle)));
    set(self, VariableId::last_view_left, view(gml::kViewXView));
    set(self, VariableId::last_view_top, view(gml::kViewYView));
}

void draw_trail(gml::GMLInstance* self, double x, double y, double xscale, double yscale)
{
    if (!live(self, VariableId::trail_surface)) return;
    gml::draw_surface_outlined(slot(self, VariableId::trail_surface), Value(x), Value(y), Value(xscale), Value(yscale),
                               Value(0), Value(kWhite), Value(1), Value(kBlack), Value(1), Value(1));
}

}  // namespace

// Storing the view's position here keeps the first step from seeing a jump from some earlier
// place.
void trail_effect_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    create_trail(self, kScreenTrail);
    set(self, VariableId::last_view_left, view(gml::kViewXView));
    set(self, VariableId::last_view_top, view(gml::kViewYView));
}

void room_trail_effect_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    create_trail(self, kRoomTrail);
    set(self, VariableId::clear_pending, in_ending_room() ? 0 : 1);
}

void trail_effect_step(gml::GMLInstance* self, gml::GMLInstance* other) { step_trail(self, other, kScreenTrail); }
void room_trail_effect_step(gml::GMLInstance* self, gml::GMLInstance* other) { step_trail(self, other, kRoomTrail); }

// Stretches the surface over the view. Leaving on an empty size avoids a division by zero.
void trail_effect_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double w = surface_size(gml::surface_get_width, self, VariableId::trail_surface);
    const double h = surface_size(gml::surface_get_height, self, VariableId::trail_surface);
    if (w <= 0 || h <= 0) return;
    draw_trail(self, view(gml::kViewXView), view(gml::kViewYView), view(gml::kViewWView) / w,
               view(gml::kViewHView) / h);
}

void room_trail_effect_draw(gml::GMLInstance* self, gml::GMLInstance*) { draw_trail(self, 0, 0, 1, 1); }

// Both surfaces must be released here, since dropping the handles alone would leave them
// allocated.
void trail_effect_room_end(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::surface_free(slot(self, VariableId::trail_surface));
    gml::surface_free(slot(self, VariableId::trail_copy_surface));
    set(self, VariableId::trail_surface, kNoSurface);
    set(self, VariableId::trail_copy_surface, kNoSurface);
}
