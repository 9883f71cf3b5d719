/*
 * Draws one frame of a date-and-time card in two stages. The text and bar are first drawn in view
 * units into an off-screen surface, which is then stretched over the port with an outline; while
 * title_fade_timer is above 0, additive noise goes on top. The instance's fade moves the text and
 * widens the bar, and the caller advances it between frames. The noise timer is different: drawing
 * the overlay is itself what counts it down. Most colours are picked at random per frame, which
 * gives the flicker.
 */
#include "Software/Code/scenes/title_cards/LocationCardFrame.h"

#include <cmath>
#include <string>

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/value/ValueArray.h"
#include "runekiln/lib/value/ValueNode.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace card_frame {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kDateFont = ToIndex(FontId::font_45);
constexpr double kTimeFont = ToIndex(FontId::font_46);
constexpr double kBarSprite = ToIndex(SpriteId::sprite_1321);
constexpr double kGrainSprite = ToIndex(SpriteId::sprGlitchSpeck);
constexpr double kStreakSprite = ToIndex(SpriteId::sprGlitchBand);
constexpr double kNoiseLayerSprite = ToIndex(SpriteId::sprFilmGrain);
constexpr double kSilver = 0xC0C0C0;
constexpr int kStreaksPerRow = 30;
// The timer falls by this much per drawn frame, so a timer of 100 gives 50 noisy frames. An odd
// timer such as 5 runs 5, 3, 1 and ends at -1, which the greater-than-zero test also treats as
// finished.
constexpr double kNoiseTimerStep = 2;

// The enlarged card's outline, in port pixels, then the card itself.
constexpr struct {
    // Order matters, as later passes cover earlier ones. Black tinting turns the card into a
    // silhouette shifted one pixel each way, and the white pass leaves its colours unchanged on
    // top.
    double x, y, colour;
} kCardPasses[] = {{-1, 0, kBlack}, {1, 0, kBlack}, {0, 1, kBlack}, {0, -1, kBlack}, {0, 0, kWhite}};

// The two streak rows along the bottom: how far below the view they start
// and how fast the timer lifts them.
constexpr struct {
    double below, lift;
} kStreakRows[] = {{20, 0.5}, {40, 0.6}};

double view(gml::RoomArrayGlobal which) { return gml::room_array_number(which, 0); }

// upTo limits how far the colour may stray: 0.2 stays within a fifth of the way from the first
// colour to the second, while 1 allows the whole range. Each call uses up one random number.
double flicker(double from, double to, double upTo) { return merge_colour(from, to, gml::random_real(upTo)); }

std::string text_of(double number)
{
    Value text;
    // The engine's own conversion keeps whole numbers short; std::to_string would turn 7.0 into
    // "7.000000".
    gml::string(text.out(), Value(number).get());
    return text.Text();
}

std::string upper(const gml::GMLValue* value)
{
    Value text;
    gml::string_upper(text.out(), value);
    return text.Text();
}

// An entry of one of the card's text arrays in capitals; an index outside
// the array reads as nothing rather than past it.
std::string upper_entry(gml::GMLInstance* self, VariableId array, double index)
{
    gml::GMLValue* list = slot(self, array);
    // The tag is checked before the payload is followed as an array. Writing the test as !(index
    // >= 0) also turns away NaN, which index < 0 would let through.
    if (gml::value_tag(list) != gml::ValueTag::Array || !(index >= 0)) return "";
    if (index >= list->payload.node->payload.array->Size()) return "";
    // The cast drops any fraction, so 2.7 reads entry 2.
    return upper(gml::value_element_get(list, static_cast<uint32_t>(index)));
}

std::string two_digits(double value)
{
    // Pads with one zero below ten: 7 becomes "07" and 12 stays "12".
    std::string digits = value < 10 ? "0" : "";
    digits.append(text_of(value));
    return digits;
}

// Reuses the surface while it exists and makes a new one when it has been lost. A new surface
// needs no clearing here, because draw_card_text clears it every frame.
void ensure_card_surface(gml::GMLInstance* self)
{
    Value exists;
    gml::surface_exists(exists.out(), slot(self, VariableId::scene_surface));
    if (exists.Number() > 0) return;
    Value made;
    gml::surface_create(made.out(), Value(gml::value_number(&gml::room_width_global())),
                        Value(gml::value_number(&gml::room_height_global())));
    gml::value_set(slot(self, VariableId::scene_surface), made.get());
}

void text_at(double x, double y, double colour, const std::string& text)
{
    gml::draw_set_colour(Value(colour));
    gml::draw_text(Value(x), Value(y), Value(text));
}

void bar_at(double x, double y, double xscale, double colour)
{
    gml::draw_sprite_ext(Value(kBarSprite), Value(0), Value(x), Value(y), Value(xscale), Value(1), Value(0),
                         Value(colour), Value(1));
}

void draw_card_text(gml::GMLInstance* self, double w, double h)
{
    const double fade = get(self, VariableId::fade);
    gml::surface_set_target(slot(self, VariableId::scene_surface));
    // Clearing to zero alpha leaves only the text and bar visible, so the black passes later
    // outline those shapes and not a full rectangle.
    gml::draw_clear_alpha(Value(kBlack), Value(0));
    // Centre alignment both ways, so the positions below are the middles of the texts.
    gml::draw_set_halign(Value(1));
    gml::draw_set_valign(Value(1));

    // The day may carry a fraction. At 21.4 the text shows 21 and takes suffix entry 20, since
    // that list starts at 0 for day 1. The month gets no such shift and is used directly as an
    // index.
    const double day = get(self, VariableId::card_day);
    Value place;
    gml::string(place.out(), global(GlobalSlot::card_location));
    // GameMaker's draw_text breaks lines at "#", so the place appears under the date. It keeps its
    // own case, unlike the month and suffix.
    const std::string date = upper_entry(self, VariableId::month_names, get(self, VariableId::card_month)) + " " +
                             text_of(std::floor(day)) +
                             upper_entry(self, VariableId::day_suffixes, std::floor(day - 1)) + ", " +
                             text_of(get(self, VariableId::card_year)) + "#" + place.Text();
    gml::value_set(slot(self, VariableId::date_text), Value(date));
    gml::draw_set_font(Value(kDateFont));
    // The date rises from the bottom edge as fade grows: with h at 240 it is centred at 240 for
    // fade 0, 186 for 0.5 and 132 for 1. The time comes down from the top in the same way, from 0
    // to 100.8.
    const double dateY = h - h * 0.45 * fade;
    // The dimmer copy, one pixel off, goes first so that the main text covers it and leaves only
    // an edge showing.
    text_at(w / 2 + 1, dateY - 1, flicker(kGray, kDkGray, 1), date);
    text_at(w / 2, dateY, flicker(kWhite, kSilver, 0.2), date);

    const std::string time =
        two_digits(get(self, VariableId::card_hour)) + ":" + two_digits(get(self, VariableId::card_minute));
    gml::value_set(slot(self, VariableId::time_text), Value(time));
    gml::draw_set_font(Value(kTimeFont));
    const double timeY = h * 0.42 * fade;
    text_at(w / 2 + 1, timeY + 1, flicker(kMaroon, kDkGray, 1), time);
    text_at(w / 2, timeY, flicker(kRed, kWhite, 0.2), time);

    Value width;
    // string_width measures in the current font, so this must stay after kTimeFont is set. A time
    // 80 pixels wide gives the bar a scale of 40 at full fade, and 0 at fade 0.
    gml::string_width(width.out(), Value(time).get());
    const double barScale = width.Number() * 0.5 * fade;
    bar_at(w / 2, h / 2 - 2, barScale, flicker(kWhite, kSilver, 0.2));
    bar_at(w / 2 + 1, h / 2 - 2 + 1, barScale, flicker(kGray, kDkGray, 0.2));
    // Needed before the surface is drawn, since otherwise the enlarged card would be drawn into
    // itself.
    gml::surface_reset_target();
}

// The card is laid over the port at the port's own scale to the view (3
// where the port is three times the view), so it covers the screen as the
// view would, with an outline one port pixel wide.
void draw_enlarged_card(gml::GMLInstance* self)
{
    const double portW = view(gml::kViewWPort);
    const double portH = view(gml::kViewHPort);
    const double viewW = view(gml::kViewWView);
    const double viewH = view(gml::kViewHView);
    // A port of 960 over a view of 320 gives 3. A view size of 0 falls back to 1 instead of
    // dividing by zero.
    const double scaleX = viewW > 0 ? portW / viewW : 1;
    const double scaleY = viewH > 0 ? portH / viewH : 1;
    // One drawing unit now equals one port pixel, which is what keeps the offsets in kCardPasses a
    // pixel wide at any scale.
    gml::d3d_set_projection_ortho(Value(0), Value(0), Value(portW), Value(portH), Value(0));
    gml::draw_clear_alpha(Value(flicker(kBlack, kDkGray, 0.07)), Value(1));
    for (const auto& pass : kCardPasses)
        gml::draw_surface_ext(slot(self, VariableId::scene_surface), Value(pass.x), Value(pass.y), Value(scaleX),
                              Value(scaleY), Value(0), Value(pass.colour), Value(1));
}

void draw_noise_overlay(gml::GMLInstance* self, double w, double h, double timer)
{
    // Goes back to view units, as the positions below are worked out from the view's w and h.
    gml::d3d_set_projection_ortho(Value(0), Value(0), Value(w), Value(h), Value(0));
    // Mode 1 is additive: black adds nothing, so darker tints make fainter noise.
    gml::draw_set_blend_mode(Value(1));
    // The timer is also the number of specks, so they thin out as it runs down.
    for (double grain = 0; grain < timer; ++grain) {
        // Each random value gets its own statement because C++ does not fix the order in which
        // call arguments are evaluated; this keeps the sequence of random numbers stable.
        const double colour = merge_colour(kBlack, kGray, gml::random_real(1));
        const double y = gml::random_real(h);
        const double x = gml::random_real(w);
        const double frame = gml::random_real(4);
        gml::draw_sprite_ext(Value(kGrainSprite), Value(frame), Value(x), Value(y), Value(1), Value(1), Value(0),
                             Value(colour), Value(1));
    }
    for (const auto& row : kStreakRows) {
        for (int streak = 0; streak < kStreaksPerRow; ++streak) {
            const double xscale = gml::random_real(2) + 1;
            const double colour = merge_colour(kBlack, kGray, gml::random_real(1));
            // With h at 240 and the timer at 100, the first row lies between 204 and 210 and the
            // second between 214 and 220. Both sink towards the bottom edge and past it as the
            // timer falls.
            const double y = h + row.below - gml::random_real(6) - std::fabs(timer) * row.lift;
            const double x = gml::random_real(w);
            const double frame = gml::random_real(4);
            gml::draw_sprite_ext(Value(kStreakSprite), Value(frame), Value(x), Value(y), Value(xscale), Value(1),
                                 Value(0), Value(colour), Value(1));
        }
    }
    for (int layer = 0; layer < 2; ++layer) {
        set(self, VariableId::overlay_jitter_y, gml::random_real(32));
        set(self, VariableId::overlay_jitter_x, gml::random_real(32));
        // Tiling fills the screen, so shifting by up to 32 pixels leaves no gap. The tint goes
        // from mid grey at timer 50 down to black, fading the layer out.
        gml::draw_sprite_tiled_ext(Value(kNoiseLayerSprite), Value(0), Value(-get(self, VariableId::overlay_jitter_x)),
                                   Value(-get(self, VariableId::overlay_jitter_y)), Value(1), Value(1),
                                   Value(merge_colour(kBlack, kWhite, timer * 0.01)), Value(1));
    }
    gml::draw_set_blend_mode(Value(0));
    // This is the step that ends the effect, so the noise lasts a number of drawn frames, not a
    // length of time.
    set_global(GlobalSlot::title_fade_timer, timer - kNoiseTimerStep);
}

}  // namespace card_frame

gml::GMLValue* location_card_draw_frame(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace card_frame;
    const double w = view(gml::kViewWView);
    const double h = view(gml::kViewHView);
    ensure_card_surface(self);
    draw_card_text(self, w, h);
    draw_enlarged_card(self);
    const double timer = gml::value_number(global(GlobalSlot::title_fade_timer));
    if (timer > 0) draw_noise_overlay(self, w, h, timer);
    gml::value_clear(result);
    return result;
}
