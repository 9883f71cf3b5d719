/*
 * Draws one frame of the credits and moves their animation on in the same call. Black bars grow
 * first; once they are high enough, the current entry's heading and name are drawn and the entry
 * is advanced. A subtracted overlay, a darkened rim and the bars then go over the texts. The
 * progress lives in the instance's variables, so the pace follows the number of draws.
 */
#include "Software/Code/world/screen_effects/EndCredits.h"

#include <cmath>
#include <cstdint>

#include "Software/Code/world/screen_effects/EndCreditsPhases.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace qwv2::end_credits {

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kHeadingFont = ToIndex(FontId::font_63);
constexpr double kNameFont = ToIndex(FontId::font_61);
constexpr double kNameGlowFont = ToIndex(FontId::font_62);
constexpr double kOverlaySprite = ToIndex(SpriteId::sprFilmGrain);
constexpr double kBarsBeforeTexts = 40;
constexpr double kTwoLineOffset = 13;

struct Corners {
    double top, bottom;
};

// Headings and names are parallel arrays read at the same entry number, whose fraction is cut off.
const gml::GMLValue* entry_text(gml::GMLInstance* self, VariableId array)
{
    return gml::value_element(slot(self, array), static_cast<uint32_t>(get(self, VariableId::credit_entry)));
}

// Draws at half scale with one colour along the top and one along the bottom. The alpha comes from
// credit_alpha, so that must be set before the first call in a frame.
void text(gml::GMLInstance* self, double x, double y, const gml::GMLValue* line, Corners corners)
{
    set(self, VariableId::credit_top_colour, corners.top);
    set(self, VariableId::credit_bottom_colour, corners.bottom);
    const Value top(get(self, VariableId::credit_top_colour));
    const Value bottom(get(self, VariableId::credit_bottom_colour));
    gml::draw_text_transformed_colour(Value(x), Value(y), line, Value(0.5), Value(0.5), Value(0), top, top, bottom,
                                      bottom, Value(get(self, VariableId::credit_alpha)));
}

void draw_texts(gml::GMLInstance* self, double w, double h)
{
    const double phase = get(self, VariableId::wave_phase);
    // Swings between 0.2 and 0.8 with the phase, so the colours mixed by it never reach either
    // end. The phase grows by 2 a draw, which makes one swing 180 draws.
    const double a = gml::lengthdir_x(0.3, phase) + 0.5;
    // The slide moves the text vertically by a hundredth of its value: 100 gives one pixel.
    const double s = get(self, VariableId::credit_slide) * 0.01;
    gml::d3d_set_projection_ortho(Value(0), Value(0), Value(w), Value(h), Value(0));
    gml::draw_set_halign(Value(1));
    gml::draw_set_valign(Value(1));
    // Fades with the slide in either direction: in a view 400 wide, a slide of 150 gives 0.5 and
    // 300 gives 0. Beyond that the result would be negative, hence the clamp.
    double alpha = 1 - std::fabs(get(self, VariableId::credit_slide)) * (1 / (w * 0.75));
    if (alpha < 0) alpha = 0;
    set(self, VariableId::credit_alpha, alpha);

    const gml::GMLValue* heading = entry_text(self, VariableId::credit_headings);
    gml::draw_set_font(Value(kHeadingFont));
    // The green copy, one pixel down and right, must come first to lie under the yellow heading.
    text(self, w / 2 + 1, h / 2 - 20 + 1 + s, heading,
         {merge_colour(kGreen, kLime, a), merge_colour(merge_colour(kGreen, kBlack, 0.5), kGreen, a)});
    text(self, w / 2, h / 2 - 20 + s, heading, {merge_colour(kYellow, kWhite, a), merge_colour(kOrange, kYellow, a)});

    const double entry = get(self, VariableId::credit_entry);
    // Entries 1 and 2 have their names 13 pixels lower.
    const double l = entry == 1 || entry == 2 ? kTwoLineOffset : 0;
    const gml::GMLValue* name = entry_text(self, VariableId::credit_names);
    gml::draw_set_font(Value(kNameFont));
    // The name is built from four passes: two shifted by 2 pixels as a backing, then two in place.
    // Within each pair the second pass uses the other font with the colours turned round.
    text(self, w / 2 + 2, h / 2 + 2 + s + l, name, {merge_colour(kRed, kWhite, a), merge_colour(kRed, kFuchsia, a)});
    gml::draw_set_font(Value(kNameGlowFont));
    text(self, w / 2 + 2, h / 2 + 2 + s + l, name, {merge_colour(kRed, kFuchsia, a), merge_colour(kRed, kWhite, a)});
    const double flash = get(self, VariableId::name_flash);
    // The two mixes move against each other: at phase 0 pale is 0.7 and deep 0, at phase 180 they
    // are 0.3 and 0.6.
    const double pale = gml::lengthdir_x(0.2, phase) + 0.5;
    const double deep = 0.3 - gml::lengthdir_x(0.3, phase);
    gml::draw_set_font(Value(kNameFont));
    text(self, w / 2, h / 2 + s + l, name,
         {merge_colour(merge_colour(kAqua, kWhite, pale), kWhite, flash),
          merge_colour(merge_colour(kAqua, kBlue, deep), kWhite, flash)});
    gml::draw_set_font(Value(kNameGlowFont));
    // A new random share of the flash on each draw makes this layer flicker while name_flash is
    // above 0; at 0 it adds no white.
    const double glowBottom = merge_colour(merge_colour(kAqua, kWhite, pale), kWhite, gml::random_real(flash));
    const double glowTop = merge_colour(merge_colour(kAqua, kBlue, deep), kWhite, gml::random_real(flash));
    text(self, w / 2, h / 2 + s + l, name, {glowTop, glowBottom});

    set(self, VariableId::wave_phase, get(self, VariableId::wave_phase) + 2);
    // Falls by 0.01 a draw, so a flash of 1 lasts about 100 draws.
    if (get(self, VariableId::name_flash) > 0)
        set(self, VariableId::name_flash, get(self, VariableId::name_flash) - 0.01);
}

void overlay_and_bars(gml::GMLInstance* self, double w, double h)
{
    // Goes from 0 without bars to 1 at a height of 40 and fades in both subtracted layers, since
    // subtracting black changes nothing.
    const double amount = get(self, VariableId::letterbox_height) * (1 / 40.0);
    gml::draw_set_blend_mode(Value(gml::bm_subtract));
    set(self, VariableId::overlay_jitter_y, gml::random_real(32));
    set(self, VariableId::overlay_jitter_x, gml::random_real(32));
    // A new random offset on each draw keeps the pattern moving.
    gml::draw_sprite_tiled_ext(Value(kOverlaySprite), Value(0), Value(-get(self, VariableId::overlay_jitter_x)),
                               Value(-get(self, VariableId::overlay_jitter_y)), Value(1), Value(1),
                               Value(merge_colour(kBlack, kWhite, amount)), Value(1));
    gml::draw_set_blend_mode(Value(gml::bm_subtract));
    const double g1 = gml::random_real(0.15);
    const double g2 = gml::random_real(0.4);
    const double r = gml::random_real(34);
    // The centre is black and so leaves the picture as it is; toward the rim more colour is taken
    // away. The random mixes and a radius from 370 to 404 make the edge flicker.
    const double rim =
        merge_colour(kBlack, merge_colour(kGray, merge_colour(kAqua, kNavy, g2 + 0.1), g1 + 0.15), amount);
    gml::draw_circle_colour(Value(w / 2), Value(h / 2), Value(370 + r), Value(kBlack), Value(rim), Value(0));
    // The bars need normal blending: subtracted black would not show.
    gml::draw_set_blend_mode(Value(gml::bm_normal));
    gml::draw_set_colour(Value(kBlack));
    const double bar = get(self, VariableId::letterbox_height);
    // Both bars reach 10 pixels beyond the view, so no gap shows at its edges.
    gml::draw_rectangle(Value(-10), Value(-10), Value(w + 10), Value(bar), Value(0));
    gml::draw_rectangle(Value(-10), Value(h - bar), Value(w + 10), Value(h + 10), Value(0));
}

}  // namespace

}  // namespace qwv2::end_credits

gml::GMLValue* draw_end_credits(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    using namespace qwv2::end_credits;
    using namespace gml::script;
    using qwv2::catalogue::VariableId;
    // The result is cleared first, so the early return also hands back an empty value.
    gml::value_clear(result);
    if (get(self, VariableId::credits_running) != 1) return result;
    const double w = gml::room_array_number(gml::kViewWView, 0);
    const double h = gml::room_array_number(gml::kViewHView, 0);
    // While the bars are below 40 the entries neither show nor advance.
    if (get(self, VariableId::letterbox_height) < kBarsBeforeTexts) {
        set(self, VariableId::letterbox_height, get(self, VariableId::letterbox_height) + kBarGrowth);
    } else {
        draw_texts(self, w, h);
        // Comes after the texts, so its changes are first seen on the next draw.
        entry_step(self, other, w);
    }
    overlay_and_bars(self, w, h);
    return result;
}
