// The level select's draw: the pulsing backdrop (sky, glows, two scrolling
// strips, ground, vignettes, and in hard mode bands and drifters), the
// fading lines, the text layer the step rendered, and the track icon.
#include <cmath>

#include "Software/Code/level_select/LevelSelect.h"
#include "Software/Code/level_select/LevelSelectShared.h"
#include "Software/Code/progress/files/NativeSettings.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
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
constexpr double kTrackIconSprite = 2250;
constexpr double kTrackFont = 52;
// Distance between the two copies of a strip, and also the scroll at which a strip starts over.
// The strip art has to repeat at this width for the wrap to stay hidden.
constexpr double kStripRepeat = 480;
// The drift_x, drift_y, drift_frame and drift_speed tables need at least this many elements.
constexpr int kBackdropDrifters = 4;

void blend(double mode) { gml::draw_set_blend_mode(Value(mode)); }

void rectangle(double x1, double y1, double x2, double y2, double c1, double c2, double c3, double c4)
{
    gml::draw_rectangle_colour(Value(x1), Value(y1), Value(x2), Value(y2), Value(c1), Value(c2), Value(c3), Value(c4),
                               Value(0));
}

void circle(double x, double y, double radius, double centre, double edge)
{
    gml::draw_circle_colour(Value(x), Value(y), Value(radius), Value(centre), Value(edge), Value(0));
}

// Takes its sprite from label_sprite, which strips() must have set for the current mode
// beforehand.
void strip_sprite(gml::GMLInstance* self, double frame, double x, double y, double colour)
{
    gml::draw_sprite_ext(slot(self, VariableId::label_sprite), Value(frame), Value(x), Value(y), Value(1), Value(1),
                         Value(0), Value(colour), Value(1));
}

// Mixes the four colours that the later layers read back from the instance, so it has to run
// before them. Mode 0 builds on title_colour_b, and other modes use blues and teals.
void pulse_colours(gml::GMLInstance* self, double mode)
{
    const double p = pulse(self);
    double a = 0, b = 0, c = 0, d = 0;
    if (mode == 0) {
        const double title = get(self, VariableId::title_colour_b);
        // The blend amount swings between 0.1 and 0.6. The other colours use different multiples
        // of the phase, so the four do not peak together.
        a = merge_colour(kMaroon, title, 0.35 + 0.25 * cosd(p));
        // Built from the a just computed, so b is a darker follower of it and the two assignments
        // cannot be swapped.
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
void hard_band(gml::GMLInstance* self, double top, double sign)
{
    const double p = pulse(self);
    // Two separate draws, so the left and right corners flicker independently.
    const double r1 = gml::random_real(0.2);
    const double r2 = gml::random_real(0.2);
    const double W = room_width();
    const double H = room_height();
    // The two lower corners swing against each other, moving the light from side to side. With
    // sign 1 and phase 0 the right amount is 0.7 plus flicker and the left is flicker alone; sign
    // -1 swaps them. The amount peaks at 0.9, short of full silver.
    rectangle(0, top, W, H / 2 + 48, kBlack, kBlack,
              merge_colour(kGray, kSilver, 0.35 + sign * 0.35 * cosd(p * 1.5) + r2),
              merge_colour(kGray, kSilver, 0.35 - sign * 0.35 * cosd(p * 1.5) + r1));
}

void sky_and_glows(gml::GMLInstance* self, double mode)
{
    const double W = room_width();
    const double H = room_height();
    const double p = pulse(self);
    const double a = get(self, VariableId::pulse_colour_a);
    const double c = get(self, VariableId::pulse_colour_c);
    rectangle(-10, -10, W + 10, H + 10, get(self, VariableId::pulse_colour_b), get(self, VariableId::pulse_colour_b), a,
              a);
    blend(1);
    if (mode == 0) {
        const double flicker = gml::random_real(0.05);
        // The amount leans toward black, so subtracting the flicker brightens the glow. The radius
        // breathes between 310 and 390, and the black rim lets it fade out smoothly.
        circle(0, H * 0.5, 350 + 40 * cosd(p), merge_colour(kOrange, kBlack, 0.45 + 0.15 * cosd(p * 2) - flicker),
               kBlack);
    }
    circle(W * 0.5, H * 0.63, 22 + 4 * cosd(p), c, kBlack);
    // Takes a 64 by 64 piece at half size, which gives 32 by 32. Subtracting 16 from both
    // coordinates centres it on the small circle drawn just before.
    gml::draw_sprite_general(Value(kSkySprite), Value(0), Value(0), Value(0), Value(64), Value(64), Value(W / 2 - 16),
                             Value(H * 0.63 - 16), Value(0.5), Value(0.5), Value(0), Value(kOrange), Value(kOrange),
                             Value(c), Value(c), Value(1));
    // Sits behind both strips, since those are drawn later. Its top edge bobs 5 units either way.
    if (mode == 1) hard_band(self, H / 2 - 20 + 5 * cosd(p * 3), 1);
    blend(0);
}

// Draws the far strip, the hard mode band and then the near strip, and afterwards moves the two
// scrolls. It also advances pulse_phase by 0.25, but b and c were mixed earlier in the draw and do
// not change with it.
void strips(gml::GMLInstance* self, double mode)
{
    const double H = room_height();
    const double b = get(self, VariableId::pulse_colour_b);
    const double c = get(self, VariableId::pulse_colour_c);
    set(self, VariableId::label_sprite, mode == 0 ? kStripNormal : kStripHard);
    set(self, VariableId::pulse_phase, pulse(self) + 0.25);
    for (int pass = 0; pass < 2; ++pass) {
        set(self, VariableId::loop_index, pass);
        // Two copies side by side cover the gap that scrolling opens: at scroll -100 they stand at
        // -100 and 380.
        const double x = get(self, VariableId::back_scroll_b) + pass * kStripRepeat;
        // A black copy one unit lower shows as a thin dark edge beneath the tinted strip.
        if (mode == 1) strip_sprite(self, 1, x, H / 2 + 1, kBlack);
        strip_sprite(self, 1, x, H / 2, merge_colour(c, b, 0.5));
    }
    set(self, VariableId::loop_index, 2);
    if (mode == 1) {
        blend(1);
        // Lies between the two strips, so the near one covers part of it. The sign of -1 makes it
        // swing against the band behind the strips.
        hard_band(self, H / 2 - 3 * cosd(pulse(self) * 5), -1);
        blend(0);
    }
    for (int pass = 0; pass < 2; ++pass) {
        set(self, VariableId::loop_index, pass);
        const double x = get(self, VariableId::back_scroll_a) + pass * kStripRepeat;
        if (mode == 1) strip_sprite(self, 0, x, H / 2 + 1, kBlack);
        strip_sprite(self, 0, x, H / 2, merge_colour(c, b, 0.6));
    }
    set(self, VariableId::loop_index, 2);
    // The near strip moves 0.25 per draw and the far one 0.15, which gives the depth. At -480 the
    // second copy stands at 0, so resetting the scroll to 0 puts the first copy in the same place.
    const double nearScroll = get(self, VariableId::back_scroll_a);
    set(self, VariableId::back_scroll_a, nearScroll > -kStripRepeat ? nearScroll - 0.25 : 0);
    const double farScroll = get(self, VariableId::back_scroll_b);
    set(self, VariableId::back_scroll_b, farScroll > -kStripRepeat ? farScroll - 0.15 : 0);
}

// Draws the hard mode drifters and then moves them. The caller has mode 2 set, so the sprites
// darken the scene instead of covering it.
void drifters(gml::GMLInstance* self)
{
    Value width;
    gml::sprite_get_width(width.get(), Value(kDrifterSprite));
    const double half = width.Number() * 0.5;
    // Hands back the element in the instance's own table, so the writes below persist to the next
    // draw.
    auto element = [self](VariableId table, int i) {
        return gml::value_element(slot(self, table), static_cast<uint32_t>(i));
    };
    for (int i = 0; i < kBackdropDrifters; ++i) {
        set(self, VariableId::loop_index, i);
        // The amount runs from 0.3 to 0.8, including a small random flicker for each sprite.
        const double shade = merge_colour(kGray, kWhite, gml::random_real(0.1) + 0.2 * cosd(pulse(self)) + 0.5);
        gml::draw_sprite_ext(Value(kDrifterSprite), element(VariableId::drift_frame, i),
                             element(VariableId::drift_x, i), element(VariableId::drift_y, i), Value(1), Value(1),
                             Value(0), Value(shade), Value(1));
        const double x = gml::value_number(element(VariableId::drift_x, i));
        // Half a width past the left edge a centred sprite is fully out of view. It then re-enters
        // half a width beyond the right edge, with a fresh height in the lowest 32 units, a frame
        // of 0, 1 or 2 and a speed between 0.4 and 0.5.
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

void ground_and_vignettes(gml::GMLInstance* self, double mode)
{
    const double W = room_width();
    const double H = room_height();
    const double b = get(self, VariableId::pulse_colour_b);
    const double c = get(self, VariableId::pulse_colour_c);
    const double d = get(self, VariableId::pulse_colour_d);
    const double edge = merge_colour(c, b, 0.6);
    // The second rectangle starts 8 units lower and covers the rest of this one, leaving a narrow
    // band. Its colour is the mix used for the near strip, so the strip runs into the ground
    // without a seam.
    rectangle(0, H / 2 + 46, W, H, edge, edge, kBlack, kBlack);
    rectangle(0, H / 2 + 54, W, H, c, c, d, d);
    blend(2);
    if (mode == 1) rectangle(0, 0, W, H, kDkGray, kDkGray, kGray, kGray);
    // In darkening mode the black centre leaves the middle untouched and the grey rim dims the
    // surroundings.
    circle(W / 2, H / 2, 300, kBlack, kGray);
    if (mode == 1) {
        drifters(self);
        circle(W / 2, H / 2, 300 + gml::random_real(10), kBlack, kSilver);
    }
    blend(0);
    blend(1);
    if (mode == 0) {
        const double flicker = gml::random_real(0.05);
        // A smaller glow at the same point as the large one in the sky. Drawn after the vignettes,
        // it is not dimmed by them. Its radius runs from 140 to 180.
        circle(0, H * 0.5, 160 + 20 * cosd(pulse(self) * 0.5),
               merge_colour(kWhite, kYellow, 0.45 + 0.15 * cosd(pulse(self) * 2) - flicker), kBlack);
    }
    blend(0);
    blend(2);
    rectangle(0, 0, W, H, kBlack, kBlack, kGreen, kGreen);
    blend(0);
}

void fading_lines(gml::GMLInstance* self)
{
    const double W = room_width();
    const double H = room_height();
    blend(2);
    // At phase 0 the amount is 1 and the colour is black, which is invisible in this mode. At 180
    // it is 0 and the lines reach full dark grey.
    const double c = merge_colour(kDkGray, kBlack, 0.5 + 0.5 * cosd(get(self, VariableId::line_phase)));
    for (int i = 0; i < 6; ++i) {
        set(self, VariableId::loop_index, i);
        gml::draw_line_width_colour(Value(0), Value(i * 4 + 10), Value(W), Value(i * 4 + 8), Value(2), Value(kBlack),
                                    Value(c));
    }
    for (int i = 0; i < 10; ++i) {
        set(self, VariableId::loop_index, i);
        const double y = H * 0.7 - 1 + i * 4;
        gml::draw_line_width_colour(Value(0), Value(y), Value(W), Value(y), Value(2), Value(kBlack), Value(c));
    }
    set(self, VariableId::loop_index, 10);
    const double phase = get(self, VariableId::line_phase);
    const double closing = get(self, VariableId::closing);
    // The phase moves 10 per draw, so a full fade takes 18 draws. Setting closing to 1 partway
    // through turns it back from wherever it stands.
    if (closing == 0 && phase < 180) set(self, VariableId::line_phase, phase + 10);
    if (closing == 1 && get(self, VariableId::line_phase) > 0)
        set(self, VariableId::line_phase, get(self, VariableId::line_phase) - 10);
    blend(0);
}

// Works out scene_level before the early return, so it is updated even while the icon is hidden.
void track_icon(gml::GMLInstance* self)
{
    const double chapter = get(self, VariableId::selected_chapter);
    set(self, VariableId::level_shift, chapter == 8 ? -3 : 0);
    // Chapter 0 is level 0 and later chapters count four levels each: chapter 2, scene 3 gives 1 +
    // 4 + 3 = 8. The shift of -3 makes chapter 8 follow chapter 7 after a single level, 25 and
    // then 26.
    const double scene = selected_card_get(self, VariableId::card_scene);
    set(self, VariableId::scene_level,
        chapter == 0 ? 0 : 1 + (chapter - 1) * 4 + scene + get(self, VariableId::level_shift));
    // The font has to be set before the title is measured below, or the icon would be placed for
    // another text width.
    gml::draw_set_font(Value(kTrackFont));
    const double spread = get(self, VariableId::card_spread);
    if (spread <= 0) return;
    const double H = room_height();
    const double lift = selected_card_get(self, VariableId::card_offset_y) * 0.2;
    double y = 0;
    gml::GMLValue* text = nullptr;
    // Chapter 0 rises with the spread of the cards: 48 units low at 0, 24 at 0.5 and in place at
    // 1. Other chapters rise with their card's open_progress, which reaches the same height at 32,
    // since 32 * 1.5 = 48.
    if (chapter == 0) {
        y = H * 0.9 + 8 + (1 - spread) * 48 + lift;
        text = scene_text(self, VariableId::track_titles, 0, 0);
    } else {
        y = H * 0.9 + 8 + 48 - selected_card_get(self, VariableId::open_progress) * 1.5 + lift;
        text = scene_text(self, VariableId::track_titles, chapter, scene);
    }
    Value width;
    gml::string_width(width.get(), text);
    // Half the text width left of the room's centre is where a centred title begins, so the icon
    // keeps to its left end whatever the length.
    gml::draw_sprite_ext(Value(kTrackIconSprite), slot(self, VariableId::scene_level),
                         Value(room_width() / 2 - width.Number() * 0.5), Value(y), Value(1), Value(1), Value(0),
                         Value(kWhite), Value(1));
}

}  // namespace

void objLevelSelect_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double mode = global_number(GlobalSlot::hard_mode);
    // Goes first because the keyboard colour and the backdrop layers read the stored colours.
    pulse_colours(self, mode);
    Value ignored;
    set_keyboard_colour(ignored.get(), slot(self, VariableId::pulse_colour_a));
    sky_and_glows(self, mode);
    strips(self, mode);
    ground_and_vignettes(self, mode);
    fading_lines(self);
    // Laid over the finished backdrop and lines, so the darkening passes do not touch the text.
    gml::draw_surface_outlined(slot(self, VariableId::render_surface), Value(0), Value(0), Value(1), Value(1), Value(0),
                               Value(kWhite), Value(1), Value(kBlack), Value(0), Value(1));
    track_icon(self);
}
