/*
 * Draws a wavering stack of sprite rows twice: the step handler paints it into an off-screen trail
 * surface, and the draw handlers show that surface tinted, with the rows drawn again on top.
 * Create must run first, because it seeds the per-row phase, amplitude and start frame that the
 * other handlers read. The phases, sweep position and animation counter advance in the draw
 * handlers, so a step paints from whatever the last draw left.
 */
#include "Software/Code/level/chapters/SweepColumn.h"

#include <cmath>

#include "Software/Code/kit/draw/CardDrawing.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::cards;

constexpr double kColumnSprite = 2760;
constexpr double kTrailWidth = 200;
constexpr double kRowSpacing = 4;
constexpr double kStartX = -16;
constexpr double kSilverGrey = 0xC0C0C0;

int row_count() { return static_cast<int>(std::ceil(room_h() / kRowSpacing)); }

double row_value(gml::GMLInstance* self, VariableId array, int row)
{
    return gml::value_number(element(self, array, row));
}

double new_stop_x() { return 190 - gml::random_real(30); }

// A surface can be lost while the game runs, so its handle is tested before use instead of being
// assumed valid since creation.
bool trail_live(gml::GMLInstance* self)
{
    Value exists;
    gml::surface_exists(exists.out(), slot(self, VariableId::surface_id));
    return exists.Number() > 0;
}

void make_trail(gml::GMLInstance* self)
{
    Value made;
    gml::surface_create(made.out(), Value(kTrailWidth), Value(room_h()));
    gml::value_set(slot(self, VariableId::surface_id), made.get());
}

// The trail's previous content drawn over itself, narrowed and faded. The
// runtime records nothing for a surface drawn into itself while it is the
// target, so the content is copied to a scratch surface just before.
void redraw_trail(gml::GMLInstance* self)
{
    Value copy;
    gml::surface_create(copy.out(), Value(kTrailWidth), Value(room_h()));
    gml::surface_copy(copy, Value(0), Value(0), slot(self, VariableId::surface_id));
    // The trail is still the draw target when this returns. The caller paints its rows into it and
    // then resets the target.
    gml::surface_set_target(slot(self, VariableId::surface_id));
    gml::texture_set_interpolation(Value(1));
    // Scaling is about the left edge, so old content creeps left as it ages: a mark at x = 100
    // moves to 99, then to 98.01. Interpolation is on to smooth these fractional shifts.
    gml::draw_surface_ext(copy, Value(0), Value(0), Value(0.99), Value(1), Value(0), Value(kWhite), Value(0.99));
    gml::surface_free(copy.get());
}

struct Palette {
    double main, second;
};

Palette cycle_colours(gml::GMLInstance* self)
{
    // The swing runs from -0.5 to 0.5, so the two blend weights sum to 1 and the colours trade
    // places. At frame 0 main is fuchsia and second is aqua. With 0.2 added per draw the angle
    // moves 1 degree, making a cycle of 360 draws.
    const double swing = gml::lengthdir_x(0.5, get(self, VariableId::anim_frame) * 5);
    return {merge_colour(kAqua, kFuchsia, 0.5 + swing), merge_colour(kAqua, kFuchsia, 0.5 - swing)};
}

void store_palette(gml::GMLInstance* self, const Palette& palette)
{
    set(self, VariableId::main_colour, palette.main);
    set(self, VariableId::second_colour, palette.second);
}

double row_x(gml::GMLInstance* self, int row)
{
    return get(self, VariableId::sweep_x) + gml::lengthdir_x(row_value(self, VariableId::row_amplitude, row),
                                                             row_value(self, VariableId::row_angle, row));
}

double row_frame(gml::GMLInstance* self, int row)
{
    return row_value(self, VariableId::row_frame, row) + get(self, VariableId::anim_frame);
}

// From 30 pixels before the stop the rows narrow by `rate` per pixel.
double narrowing(gml::GMLInstance* self, double rate)
{
    // With a stop at 170, narrowing starts at 140. At x = 155 a rate of 0.02 gives 0.7 and a rate
    // of 0.0333 gives about 0.5, so the heads thin out faster than the trail rows.
    const double from = get(self, VariableId::stop_x) - 30;
    const double x = get(self, VariableId::sweep_x);
    return x > from ? 1 + (from - x) * rate : 1;
}

void trail_and_heads(gml::GMLInstance* self)
{
    const double main = get(self, VariableId::main_colour);
    if (trail_live(self))
        gml::draw_surface_ext(slot(self, VariableId::surface_id), Value(0), Value(0), Value(1), Value(1), Value(0),
                              Value(main), Value(1));
    const int rows = row_count();
    set(self, VariableId::loop_index, 0);
    for (int row = 0; row < rows; ++row) {
        const double fade = narrowing(self, 0.0333);
        set(self, VariableId::fade, fade);
        // The tint goes from 20 % of the main colour at full width to 70 % as the width nears
        // zero.
        gml::draw_sprite_ext(Value(kColumnSprite), Value(row_frame(self, row)), Value(row_x(self, row)),
                             Value(kRowSpacing * row), Value(fade), Value(1), Value(0),
                             Value(merge_colour(kWhite, main, (1 - fade) * 0.5 + 0.2)), Value(1));
        // The phase moves on after the row is drawn. It is never wrapped, which is harmless to the
        // cosine that reads it.
        gml::GMLValue* angle = element(self, VariableId::row_angle, row);
        gml::value_set_real(angle, gml::value_number(angle) + row_value(self, VariableId::row_angle_step, row));
        set(self, VariableId::loop_index, row + 1);
    }
}

void sweep_update(gml::GMLInstance* self)
{
    const double x = get(self, VariableId::sweep_x);
    const double stop = get(self, VariableId::stop_x);
    // Aiming 20 pixels past the stop keeps the speed at about 0.5 on arrival, so the column gets
    // there instead of creeping towards it forever. For a stop at 170 the cap of 2 holds until x =
    // 110, and the slowdown follows.
    double speed = (stop + 20 - x) * 0.025;
    if (speed > 2) speed = 2;
    set(self, VariableId::sweep_speed, speed);
    if (x < stop) {
        set(self, VariableId::sweep_x, x + speed);
    } else {
        set(self, VariableId::sweep_x, kStartX);
        set(self, VariableId::stop_x, new_stop_x());
    }
}

void advance_frame(gml::GMLInstance* self)
{
    set(self, VariableId::anim_frame, get(self, VariableId::anim_frame) + 0.2);
}

}  // namespace

void sweep_column_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::loop_index, 0);
    const int rows = row_count();
    for (int row = 0; row < rows; ++row) {
        // Neighbouring rows start 10 degrees apart and turn at the same rate, so the stack keeps a
        // wave shape that repeats every 36 rows, or 144 pixels.
        gml::value_set_real(element(self, VariableId::row_angle, row), row * 10.0);
        gml::value_set_real(element(self, VariableId::row_angle_step, row), 2);
        // Drawn in its own statement because C++ does not fix the order in which operands of a sum
        // are evaluated. The amplitude comes out between 2 and 5.
        const double third = gml::random_real(1);
        gml::value_set_real(element(self, VariableId::row_amplitude, row), gml::random_real(2) + 2 + third);
        gml::value_set_real(element(self, VariableId::row_frame, row), gml::random_real(7));
        set(self, VariableId::loop_index, row + 1);
    }
    set(self, VariableId::sweep_x, kStartX);
    set(self, VariableId::anim_frame, 0);
    make_trail(self);
    gml::surface_set_target(slot(self, VariableId::surface_id));
    // Cleared to full transparency, so the first step has no leftover pixels to smear.
    gml::draw_clear_alpha(Value(kBlack), Value(0));
    gml::surface_reset_target();
    set(self, VariableId::stop_x, new_stop_x());
}

void sweep_column_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (!trail_live(self)) make_trail(self);
    redraw_trail(self);
    const int rows = row_count();
    set(self, VariableId::loop_index, 0);
    for (int row = 0; row < rows; ++row) {
        const double fade = narrowing(self, 0.02);
        set(self, VariableId::fade, fade);
        // The cosine term lies in 0 to 1 and runs at a fifth of the row's phase; the random factor
        // of 0.9 to 1 makes it shimmer. A shade of 0 leaves the row white, 1 makes it silver grey.
        const double shade = (gml::lengthdir_x(0.5, row_value(self, VariableId::row_angle, row) * 0.2) + 0.5) *
                             (gml::random_real(0.1) + 0.9);
        gml::draw_sprite_ext(Value(kColumnSprite), Value(row_frame(self, row)), Value(row_x(self, row)),
                             Value(kRowSpacing * row), Value(fade), Value(1), Value(0),
                             Value(merge_colour(kWhite, kSilverGrey, shade)), Value(fade));
        set(self, VariableId::loop_index, row + 1);
    }
    gml::texture_set_interpolation(Value(0));
    gml::surface_reset_target();
}

void objSweepColumnBackdrop_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    Palette palette = cycle_colours(self);
    blend(1);
    // Keeps 15 % of the brightness, so a full channel of 255 drops to about 38.
    palette = {merge_colour(palette.main, kBlack, 0.85), merge_colour(palette.second, kBlack, 0.85)};
    store_palette(self, palette);
    gml::draw_rectangle_colour(Value(0), Value(0), Value(room_w()), Value(room_h()), Value(palette.main),
                               Value(palette.second), Value(palette.second), Value(palette.main), Value(0));
    blend(0);
    // The stored palette still holds the darkened colours, and the trail and heads read the main
    // colour from it. It is therefore rebuilt at full brightness, from the same animation frame,
    // before they are drawn.
    store_palette(self, cycle_colours(self));
    trail_and_heads(self);
    advance_frame(self);
    sweep_update(self);
}

void objSweepColumn_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    store_palette(self, cycle_colours(self));
    trail_and_heads(self);
    // The sweep and the animation counter do not read each other, so their order here does not
    // matter.
    sweep_update(self);
    advance_frame(self);
}
