/*
 * Paints whole skies from gradients, discs and sprite strips whose colours swing with
 * `base_angle`, the phase kept on the instance. create_phase_half_turn sets that phase, and each
 * draw handler moves it on by a fixed amount per call, so the speed follows the number of draws.
 * The sky_ helpers wrap the runtime's draw calls. Later shapes cover earlier ones, so the order of
 * calls is part of the picture.
 */
#include "Software/Code/kit/handlers/SkyBackdrops.h"

#include "Software/Code/state/files/NativeSettings.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kStripSprite = ToIndex(SpriteId::sprite_1221);
constexpr double kMoonSprite = ToIndex(SpriteId::sprite_1219);

// A wave round 0.5 of the given swing, at the phase times f plus o.
double sky_wave(gml::GMLInstance* self, double swing, double f = 1, double o = 0)
{
    // Swing 0.5 covers the full merge range from 0 to 1, and 0.2 covers 0.3 to 0.7. f multiplies
    // the speed and o shifts the wave in degrees. With swing 0.5 and the phase at 180, the cosine
    // is -1 and the result 0.
    return 0.5 + gml::lengthdir_x(swing, get(self, VariableId::base_angle) * f + o);
}

double sky_room_w() { return gml::value_number(&gml::room_width_global()); }
double sky_room_h() { return gml::value_number(&gml::room_height_global()); }
double sky_clear_colour() { return gml::value_number(&gml::background_colour_global()); }

void sky_keyboard(double colour)
{
    Value ignored;
    set_keyboard_colour(ignored.out(), Value(colour));
}

void sky_blend(int mode) { gml::draw_set_blend_mode(Value(mode)); }

void sky_disc(double x, double y, double r, double centre, double edge)
{
    // The last argument turns the outline off, so the disc is filled from centre to edge.
    gml::draw_circle_colour(Value(x), Value(y), Value(r), Value(centre), Value(edge), Value(0));
}

void sky_band(double x1, double y1, double x2, double y2, double top, double bottom)
{
    // The corners go round from the top left, so giving the top colour twice and then the bottom
    // colour twice makes a purely vertical gradient.
    gml::draw_rectangle_colour(Value(x1), Value(y1), Value(x2), Value(y2), Value(top), Value(top), Value(bottom),
                               Value(bottom), Value(0));
}

void sky_strip(double sprite, double width, double height, double x, double y, double scale, double top, double bottom)
{
    // Takes a width by height piece from the top left of frame 0, unrotated and opaque, with the
    // same corner order as sky_band. The position is that of the piece's top left corner, not the
    // sprite's origin.
    gml::draw_sprite_general(Value(sprite), Value(0), Value(0), Value(0), Value(width), Value(height), Value(x),
                             Value(y), Value(scale), Value(scale), Value(0), Value(top), Value(top), Value(bottom),
                             Value(bottom), Value(1));
}

}  // namespace

// At 180 the plain wave of swing 0.5 is 0, so the dusk, red and night skies begin exactly on the
// first colour of their merge.
void create_phase_half_turn(gml::GMLInstance* self, gml::GMLInstance*) { set(self, VariableId::base_angle, 180.0); }

void shimmer_backdrop_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::base_angle, get(self, VariableId::base_angle) + 0.25);
    // Stays between 0 and 0.5, so the teal and blue mix never takes more than half of the base
    // colour.
    const double a = 0.25 + gml::lengthdir_x(0.25, get(self, VariableId::base_angle) * 2);
    const double b = sky_wave(self, 0.5, 4.7);
    const double c = sky_wave(self, 0.2, 3);
    const double base =
        merge_colour(merge_colour(merge_colour(kNavy, kPurple, c), merge_colour(kTeal, kBlue, b), a), kBlack, 0.75);
    set(self, VariableId::base_colour, base);
    // The corners share one wave, 45 degrees apart, so the dark part travels round the rectangle.
    // When five times the phase is a whole turn, the amounts towards black are 1, about 0.85, 0.5
    // and about 0.15.
    const double corners[4] = {merge_colour(base, kBlack, sky_wave(self, 0.5, 5)),
                               merge_colour(base, kBlack, sky_wave(self, 0.5, 5, 45)),
                               merge_colour(base, kBlack, sky_wave(self, 0.5, 5, 90)),
                               merge_colour(base, kBlack, sky_wave(self, 0.5, 5, 135))};
    set(self, VariableId::colour_start, corners[0]);
    set(self, VariableId::colour_end, corners[1]);
    set(self, VariableId::corner_colour_3, corners[2]);
    set(self, VariableId::corner_colour_4, corners[3]);
    const double vx = gml::room_array_number(gml::kViewXView, 0);
    const double vy = gml::room_array_number(gml::kViewYView, 0);
    const double vw = gml::room_array_number(gml::kViewWView, 0);
    const double vh = gml::room_array_number(gml::kViewHView, 0);
    // Reaches 60 pixels past the view on each side, and follows the view because its position is
    // read again in each draw.
    gml::draw_rectangle_colour(Value(vx - 60), Value(vy - 60), Value(vx + vw + 60), Value(vy + vh + 60),
                               Value(corners[0]), Value(corners[1]), Value(corners[2]), Value(corners[3]), Value(0));
}

void dusk_backdrop_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::colour_start, kRed);
    set(self, VariableId::colour_end, kMaroon);
    const double w = sky_room_w();
    const double h = sky_room_h();
    const double sky = merge_colour(kRed, kMaroon, sky_wave(self, 0.5));
    sky_keyboard(sky);
    // Runs down to 0.8 of the height, but the second band covers it from the middle on. In a room
    // 240 high it spans -16 to 192 and shows down to 120, about two thirds of the way to olive.
    sky_band(-16, -16, w + 16, h * 0.8, sky, kOlive);
    sky_blend(gml::bm_add);
    // Under additive blending a black edge adds nothing, so the glow fades out without a rim.
    sky_disc(w * 0.7, h * 0.15, 128, merge_colour(kWhite, kOlive, sky_wave(self, 0.5)), kBlack);
    sky_disc(w * 0.7, h * 0.15, 24 + gml::lengthdir_x(1, get(self, VariableId::base_angle)), kOrange, kBlack);
    sky_blend(gml::bm_normal);
    // Drawn after the glow, so it hides whatever part of the discs falls below the middle of the
    // room. Normal blending has to be back by now, or the band would brighten the sky instead of
    // covering it.
    sky_band(-16, h * 0.5, w + 16, h + 16, kOrange, kMaroon);
    set(self, VariableId::base_angle, get(self, VariableId::base_angle) + 0.5);
    // The phase has moved by 0.5 since the shapes above were drawn, so this disc reads the new
    // value and they used the old one.
    sky_disc(w * 0.7, h * 0.35, 16 + gml::lengthdir_x(1, get(self, VariableId::base_angle)), kWhite,
             merge_colour(kYellow, kWhite, sky_wave(self, 0.5, 3)));
    // The strip is 96 high and starts 95 above the middle, so it overlaps the lower band by one
    // pixel and leaves no gap. Drawn last, it stands in front of the disc.
    sky_strip(kStripSprite, 480, 96, 0, h * 0.5 - 95, 1, kYellow, kOrange);
}

void red_backdrop_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double start = merge_colour(merge_colour(kFuchsia, kRed, 0.5), kBlack, 0.5);
    const double end = merge_colour(merge_colour(kRed, kPurple, 0.5), kBlack, 0.5);
    set(self, VariableId::colour_start, start);
    set(self, VariableId::colour_end, end);
    const double w = sky_room_w();
    const double h = sky_room_h();
    // Both the sky band and the strip end in the room's background colour, so they run into the
    // lower half, which this handler does not paint, without a visible edge.
    const double ground = sky_clear_colour();
    // Computed before the phase moves, so the sky lags the discs and the moon by one step of 0.5.
    const double sky = merge_colour(start, end, sky_wave(self, 0.5));
    sky_keyboard(sky);
    sky_band(-16, -16, w + 16, h * 0.5, sky, ground);
    set(self, VariableId::base_angle, get(self, VariableId::base_angle) + 0.5);
    sky_blend(gml::bm_add);
    sky_disc(w * 0.3, h * 0.15, 80, merge_colour(merge_colour(kMaroon, kOrange, sky_wave(self, 0.5)), kBlack, 0.5),
             kBlack);
    sky_disc(w * 0.3, h * 0.15, 24 + gml::lengthdir_x(1, get(self, VariableId::base_angle)), kGray, kBlack);
    sky_blend(gml::bm_normal);
    // Stays between 0.25 and 0.75 at three times the phase speed, so the moon's colours never
    // reach a pure end colour.
    const double m = 0.5 + gml::lengthdir_x(0.25, get(self, VariableId::base_angle) * 3);
    // At scale 0.333 the 96 pixel piece is about 32 across, so taking off 16 each way centres it
    // on the discs. A change of scale needs a matching offset.
    sky_strip(kMoonSprite, 96, 96, w * 0.3 - 16, h * 0.15 - 16, 0.333, merge_colour(kWhite, kYellow, m),
              merge_colour(kWhite, kRed, m));
    // A narrow swing, 0.4 to 0.6, keeps the strip's top near the middle between black and red.
    const double k = 0.5 + gml::lengthdir_x(0.1, get(self, VariableId::base_angle));
    sky_strip(kStripSprite, 480, 96, 0, h * 0.5 - 95, 1, merge_colour(kBlack, kRed, k), ground);
}

void night_backdrop_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double start = merge_colour(merge_colour(kFuchsia, kRed, 0.7), kBlack, 0.5);
    const double end = merge_colour(merge_colour(kTeal, kNavy, 0.7), kBlack, 0.5);
    set(self, VariableId::colour_start, start);
    set(self, VariableId::colour_end, end);
    const double w = sky_room_w();
    const double h = sky_room_h();
    const double sky = merge_colour(start, end, sky_wave(self, 0.5));
    sky_keyboard(sky);
    // Ends at the middle of the room in black; nothing is painted below that by this handler.
    sky_band(-16, -16, w + 16, h * 0.5, sky, kBlack);
    set(self, VariableId::base_angle, get(self, VariableId::base_angle) + 0.5);
    sky_blend(gml::bm_add);
    // The wide glow and the small disc share a centre, and additive blending makes them brightest
    // where they overlap.
    sky_disc(w * 0.7, h * 0.15, 128, merge_colour(kPurple, kNavy, sky_wave(self, 0.5)), kBlack);
    sky_disc(w * 0.7, h * 0.15, gml::lengthdir_x(1, get(self, VariableId::base_angle)) + 24, kGray, kBlack);
    sky_blend(gml::bm_normal);
    // Full swing here, so the moon's top goes all the way from white to aqua and its bottom from
    // aqua to teal.
    const double m = sky_wave(self, 0.5, 3);
    sky_strip(kMoonSprite, 96, 96, w * 0.7 - 16, h * 0.15 - 16, 0.333, merge_colour(kWhite, kAqua, m),
              merge_colour(kAqua, kTeal, m));
}
