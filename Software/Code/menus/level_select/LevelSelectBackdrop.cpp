/*
 * Paints an animated scene from back to front with gradients, glows, sprites and changing blend
 * modes. One call works out four pulsing colours and stores them on the instance; a second call
 * draws with them, so the first must come before it in each draw. Drawing also moves the animation
 * on: the phase, both strip scrolls and, in hard mode, the drifters change as they are painted, so
 * speed follows the number of draws. The instance's loop_index and label_sprite serve as working
 * variables and are overwritten. Each stage that changes the blend mode puts it back to 0 before
 * it ends.
 */
#include "Software/Code/menus/level_select/LevelSelectBackdrop.h"

#include <cmath>

#include "Software/Code/menus/level_select/LevelSelectShared.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::level_select;

constexpr double kSkySprite = 2255;
constexpr double kStripNormal = 2254;
constexpr double kStripHard = 3955;
constexpr double kDrifterSprite = 3801;
// Both the distance between the two copies of a strip and the scroll at which it starts over; the
// two uses have to agree for the wrap to be seamless.
constexpr double kStripRepeat = 480;
constexpr int kBackdropDrifters = 4;

void backdrop_blend(double mode) { gml::draw_set_blend_mode(Value(mode)); }

// Colours run clockwise from the top left corner: top left, top right, bottom right, bottom left.
// The final 0 asks for a filled shape.
void backdrop_rectangle(double x1, double y1, double x2, double y2, double c1, double c2, double c3, double c4)
{
    gml::draw_rectangle_colour(Value(x1), Value(y1), Value(x2), Value(y2), Value(c1), Value(c2), Value(c3), Value(c4),
                               Value(0));
}

void backdrop_circle(double x, double y, double radius, double centre, double edge)
{
    gml::draw_circle_colour(Value(x), Value(y), Value(radius), Value(centre), Value(edge), Value(0));
}

void backdrop_strip_sprite(gml::GMLInstance* self, double frame, double x, double y, double colour)
{
    // The sprite is whatever backdrop_strips last stored in label_sprite; frame 1 is the strip
    // drawn first and frame 0 the one in front of it.
    gml::draw_sprite_ext(slot(self, VariableId::label_sprite), Value(frame), Value(x), Value(y), Value(1), Value(1),
                         Value(0), Value(colour), Value(1));
}

void backdrop_colours(gml::GMLInstance* self, double mode)
{
    const double p = pulse(self);
    double a = 0, b = 0, c = 0, d = 0;
    if (mode == 0) {
        // Only normal mode mixes in title_colour_b, so there the backdrop takes on the title's
        // tint; hard mode keeps to fixed blues and greens.
        const double title = get(self, VariableId::title_colour_b);
        a = merge_colour(kMaroon, title, 0.35 + 0.25 * cosd(p));
        // b is a darkened a, so a has to be worked out first. At phase 0 the amount is 0.6, and it
        // swings between 0.1 and 0.6.
        b = merge_colour(kBlack, a, 0.35 + 0.25 * cosd(p * 0.3));
        c = merge_colour(merge_colour(kRed, title, 0.5 - 0.25 * cosd(p * 0.7)), kMaroon, 0.5);
        d = merge_colour(merge_colour(kMaroon, title, 0.5 + 0.5 * cosd(p * 0.57)), kOrange,
                         0.25 + 0.15 * cosd(p * 1.37));
    } else {
        a = merge_colour(kTeal, kAqua, 0.35 + 0.25 * cosd(p));
        b = merge_colour(kBlack, a, 0.35 + 0.25 * cosd(p * 0.3));
        c = merge_colour(merge_colour(kBlue, kAqua, 0.5 - 0.25 * cosd(p * 0.7)), kBlack, 0.5);
        d = merge_colour(merge_colour(kTeal, kAqua, 0.5 + 0.5 * cosd(p * 0.57)), kBlack, 0.75 + 0.15 * cosd(p * 1.37));
    }
    set(self, VariableId::pulse_colour_a, a);
    set(self, VariableId::pulse_colour_b, b);
    set(self, VariableId::pulse_colour_c, c);
    set(self, VariableId::pulse_colour_d, d);
}

// A grey band in additive light whose lower corners flicker.
void backdrop_hard_band(gml::GMLInstance* self, double top, double sign)
{
    const double p = pulse(self);
    // The cosine part swings each amount between 0 and 0.7 and the random part adds up to 0.2, so
    // the mix stays below 1. The two lower corners move in opposition, and sign swaps which of
    // them leads.
    const double r1 = gml::random_real(0.2);
    const double r2 = gml::random_real(0.2);
    const double W = room_width();
    const double H = room_height();
    backdrop_rectangle(0, top, W, H / 2 + 48, kBlack, kBlack,
                       merge_colour(kGray, kSilver, 0.35 + sign * 0.35 * cosd(p * 1.5) + r2),
                       merge_colour(kGray, kSilver, 0.35 - sign * 0.35 * cosd(p * 1.5) + r1));
}

void backdrop_sky_and_glows(gml::GMLInstance* self, double mode)
{
    const double W = room_width();
    const double H = room_height();
    const double p = pulse(self);
    const double a = get(self, VariableId::pulse_colour_a);
    const double c = get(self, VariableId::pulse_colour_c);
    // The sky reaches 10 pixels past the room on each side, so no edge shows.
    backdrop_rectangle(-10, -10, W + 10, H + 10, get(self, VariableId::pulse_colour_b),
                       get(self, VariableId::pulse_colour_b), a, a);
    backdrop_blend(1);
    if (mode == 0) {
        const double flicker = gml::random_real(0.05);
        // The outer colour is black, which adds nothing in additive light, so the glow fades out
        // without a visible rim.
        backdrop_circle(0, H * 0.5, 350 + 40 * cosd(p),
                        merge_colour(kOrange, kBlack, 0.45 + 0.15 * cosd(p * 2) - flicker), kBlack);
    }
    backdrop_circle(W * 0.5, H * 0.63, 22 + 4 * cosd(p), c, kBlack);
    // A 64 by 64 piece at half scale is 32 pixels wide; moving it back by 16 centres it on the
    // glow drawn just before.
    gml::draw_sprite_general(Value(kSkySprite), Value(0), Value(0), Value(0), Value(64), Value(64), Value(W / 2 - 16),
                             Value(H * 0.63 - 16), Value(0.5), Value(0.5), Value(0), Value(kOrange), Value(kOrange),
                             Value(c), Value(c), Value(1));
    if (mode == 1) backdrop_hard_band(self, H / 2 - 20 + 5 * cosd(p * 3), 1);
    backdrop_blend(0);
}

void backdrop_strips(gml::GMLInstance* self, double mode)
{
    const double H = room_height();
    const double b = get(self, VariableId::pulse_colour_b);
    const double c = get(self, VariableId::pulse_colour_c);
    set(self, VariableId::label_sprite, mode == 0 ? kStripNormal : kStripHard);
    set(self, VariableId::pulse_phase, pulse(self) + 0.25);
    // Two copies 480 pixels apart keep the strip unbroken as it scrolls: at a scroll of -100 they
    // stand at -100 and 380. The phase has already moved on by 0.25 here, so later parts use a
    // slightly newer phase than the sky.
    for (int pass = 0; pass < 2; ++pass) {
        set(self, VariableId::loop_index, pass);
        const double x = get(self, VariableId::back_scroll_b) + pass * kStripRepeat;
        // In hard mode a black copy one pixel lower goes down first and shows as a thin dark edge
        // under the strip.
        if (mode == 1) backdrop_strip_sprite(self, 1, x, H / 2 + 1, kBlack);
        backdrop_strip_sprite(self, 1, x, H / 2, merge_colour(c, b, 0.5));
    }
    set(self, VariableId::loop_index, 2);
    // The second band lies between the two strips, so it lights the far one and is covered by the
    // near one. Its sign is opposite to that of the band behind the strips.
    if (mode == 1) {
        backdrop_blend(1);
        backdrop_hard_band(self, H / 2 - 3 * cosd(pulse(self) * 5), -1);
        backdrop_blend(0);
    }
    for (int pass = 0; pass < 2; ++pass) {
        set(self, VariableId::loop_index, pass);
        const double x = get(self, VariableId::back_scroll_a) + pass * kStripRepeat;
        if (mode == 1) backdrop_strip_sprite(self, 0, x, H / 2 + 1, kBlack);
        backdrop_strip_sprite(self, 0, x, H / 2, merge_colour(c, b, 0.6));
    }
    set(self, VariableId::loop_index, 2);
    // At -480 the second copy stands exactly where the first one starts, so going back to 0 causes
    // no jump. The near strip moves 0.25 a draw and wraps after 1920 draws; the far one is slower,
    // which gives depth.
    const double nearScroll = get(self, VariableId::back_scroll_a);
    set(self, VariableId::back_scroll_a, nearScroll > -kStripRepeat ? nearScroll - 0.25 : 0);
    const double farScroll = get(self, VariableId::back_scroll_b);
    set(self, VariableId::back_scroll_b, farScroll > -kStripRepeat ? farScroll - 0.15 : 0);
}

void backdrop_drifters(gml::GMLInstance* self)
{
    Value width;
    gml::sprite_get_width(width.get(), Value(kDrifterSprite));
    const double half = width.Number() * 0.5;
    auto element = [self](VariableId table, int i) {
        return gml::value_element(slot(self, table), static_cast<uint32_t>(i));
    };
    for (int i = 0; i < kBackdropDrifters; ++i) {
        set(self, VariableId::loop_index, i);
        // Drawn anew for each drifter, so they flicker independently; the amount stays between 0.3
        // and 0.8.
        const double shade = merge_colour(kGray, kWhite, gml::random_real(0.1) + 0.2 * cosd(pulse(self)) + 0.5);
        gml::draw_sprite_ext(Value(kDrifterSprite), element(VariableId::drift_frame, i),
                             element(VariableId::drift_x, i), element(VariableId::drift_y, i), Value(1), Value(1),
                             Value(0), Value(shade), Value(1));
        const double x = gml::value_number(element(VariableId::drift_x, i));
        // A drifter moves left until it is half its width beyond the edge, then re-enters the same
        // distance past the right side with a new height in the lowest 32 pixels, a new frame and
        // a speed of 0.4 to 0.5.
        if (x > -half) {
            gml::value_set_real(element(VariableId::drift_x, i),
                                x - gml::value_number(element(VariableId::drift_speed, i)));
        } else {
            gml::value_set_real(element(VariableId::drift_x, i), room_width() + half);
            gml::value_set_real(element(VariableId::drift_y, i), room_height() - gml::random_real(32));
            gml::value_set_real(element(VariableId::drift_frame, i), std::floor(gml::random_real(3)));
            gml::value_set_real(element(VariableId::drift_speed, i), 0.5 - gml::random_real(0.1));
        }
    }
    set(self, VariableId::loop_index, kBackdropDrifters);
}

void backdrop_ground_and_vignettes(gml::GMLInstance* self, double mode)
{
    const double W = room_width();
    const double H = room_height();
    const double b = get(self, VariableId::pulse_colour_b);
    const double c = get(self, VariableId::pulse_colour_c);
    const double d = get(self, VariableId::pulse_colour_d);
    // The same mix as the near strip's tint, so the top of the ground joins it in colour. The
    // second rectangle starts 8 pixels lower and leaves that colour as a narrow lip.
    const double edge = merge_colour(c, b, 0.6);
    backdrop_rectangle(0, H / 2 + 46, W, H, edge, edge, kBlack, kBlack);
    backdrop_rectangle(0, H / 2 + 54, W, H, c, c, d, d);
    backdrop_blend(2);
    if (mode == 1) backdrop_rectangle(0, 0, W, H, kDkGray, kDkGray, kGray, kGray);
    backdrop_circle(W / 2, H / 2, 300, kBlack, kGray);
    if (mode == 1) {
        // The drifters are drawn and moved only in hard mode, and under the blend mode set above,
        // not the normal one.
        backdrop_drifters(self);
        backdrop_circle(W / 2, H / 2, 300 + gml::random_real(10), kBlack, kSilver);
    }
    backdrop_blend(0);
    backdrop_blend(1);
    if (mode == 0) {
        const double flicker = gml::random_real(0.05);
        // A smaller, brighter core at the same centre as the large orange glow; it pulses at half
        // the rate in size, from 140 to 180.
        backdrop_circle(0, H * 0.5, 160 + 20 * cosd(pulse(self) * 0.5),
                        merge_colour(kWhite, kYellow, 0.45 + 0.15 * cosd(pulse(self) * 2) - flicker), kBlack);
    }
    backdrop_blend(0);
    backdrop_blend(2);
    backdrop_rectangle(0, 0, W, H, kBlack, kBlack, kGreen, kGreen);
    backdrop_blend(0);
}

}  // namespace

// Kept apart from the drawing so that a caller can use the new colours in between, as the level
// select does for the keyboard colour.
void select_backdrop_colours(gml::GMLInstance* self, double mode) { backdrop_colours(self, mode); }

void select_backdrop_draw(gml::GMLInstance* self, double mode)
{
    backdrop_sky_and_glows(self, mode);
    backdrop_strips(self, mode);
    backdrop_ground_and_vignettes(self, mode);
}
