/*
 * Shows credit cards one after another for two objects that share all their code and differ in a
 * StudioForm. Create copies the texts into the instance and arms alarm 0; each alarm sets
 * card_leaving and rearms itself until the last card. Draw paints the layers and then moves
 * slide_offset, which runs from three quarters of the view width down to 0, rests, and goes on to
 * the same distance below 0. Motion, flash and pause count draws, whereas departures count steps.
 */
#include "Software/Code/level/chapters/StudioCards.h"

#include <cmath>

#include "Software/Code/kit/draw/CardDrawing.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::cards;

// Colour numbers hold blue, green and red from the high byte down, so this is full green plus full
// red.
constexpr double kYellowColour = 0x00FFFF;
constexpr double kStudioCaptionFont = 63;
constexpr double kNameFontA = 61;
constexpr double kNameFontB = 62;
constexpr double kEntryShare = 0.75;
constexpr double kPauseFrames = 40;
constexpr int32_t kFirstLeave = 300;

struct StudioCard {
    const char* caption;
    const char* names;
};

// The fading form uses all seven rows and ends on the empty one, which leaves the screen clear.
// The sliding form stops before it.
constexpr StudioCard kStudioCards[] = {
    {"A Game By", "HALF PAST HOLLOW"},
    {"Game Design By", "SILAS & GRETA"},
    {"Story By", "SILAS & GRETA"},
    {"Programming By", "SILAS EVERDENE"},
    {"Graphics By", "GRETA VANTHORNE"},
    {"Additional Graphics by", "SILAS EVERDENE"},
    {"", ""},
};

// What sets the two objects apart.
struct StudioForm {
    int cards;
    double lastLeaving;   // alarm 0 starts a departure while selected_entry is below this
    int32_t leaveEvery;   // steps between departures
    bool advanceOnLeave;  // selected_entry moves on when the departure starts, not after the pause
    double motionStep;    // room units per draw
    double bShift;        // the constant of the b term
    bool slides;          // layers slide sideways and stretch instead of fading and drifting
};

// Departures start at steps 300, 760, 1220 and so on; the alarm that finds card 6 does nothing.
constexpr StudioForm kFadeForm = {7, 6, 460, false, 6, 0.5, false};
constexpr StudioForm kSlideForm = {6, 5, 300, true, 12, 0.3, true};

void studio_create(gml::GMLInstance* self, const StudioForm& form)
{
    set(self, VariableId::wave_angle, 0);
    // Copies as many rows as the form has cards, so the count must not exceed the table.
    for (int card = 0; card < form.cards; ++card) {
        const auto at = static_cast<uint32_t>(card);
        set_element(self, VariableId::credit_names, at, kStudioCards[card].names);
        set_element(self, VariableId::card_captions, at, kStudioCards[card].caption);
    }
    set(self, VariableId::selected_entry, 0);
    set(self, VariableId::slide_offset, view_w() * kEntryShare);
    set(self, VariableId::card_leaving, 0);
    set(self, VariableId::flash_amount, 0);
    gml::instance_alarm_set_steps(self->alarms, 0, kFirstLeave);
}

void studio_alarm(gml::GMLInstance* self, const StudioForm& form)
{
    const double card = get(self, VariableId::selected_entry);
    // Returning before the alarm is set again ends the chain, and the last card stays.
    if (card >= form.lastLeaving) return;
    set(self, VariableId::card_leaving, 1);
    // Draw reads selected_entry each time, so in the sliding form the layers on their way out
    // already carry the next card's text.
    if (form.advanceOnLeave) set(self, VariableId::selected_entry, card + 1);
    gml::instance_alarm_set_steps(self->alarms, 0, form.leaveEvery);
}

struct Layer {
    double font;  // 0: the font stays
    VariableId text;
    double x, y;  // before the slide: offsets from the view's centre
    double first, second;
};

// x and y of a layer: the fading card drifts vertically with d; the
// sliding card moves each layer sideways by +-slide_offset.
void place_layer(const StudioForm& form, int layer, double offset, double& x, double& y)
{
    if (!form.slides) {
        // A small drift: at offset 480 the card is 4.8 below its place, at -480 it is 4.8 above.
        y += offset * 0.01;
        return;
    }
    // One sign for each of the six layers, in drawing order; another layer needs another entry. At
    // offset 100 the caption's shadow stands 100 to the right and the caption 100 to the left, and
    // they meet at 0.
    constexpr double kSide[] = {1, -1, -1, -1, 1, 1};
    x += kSide[layer] * offset;
}

void studio_draw_layers(gml::GMLInstance* self, const StudioForm& form)
{
    const double wave = get(self, VariableId::wave_angle);
    const double flash = get(self, VariableId::flash_amount);
    // With the wave, a runs from 0.2 to 0.8 and c from 0 to 0.6 in the opposite direction, while b
    // swings by 0.2 around the form's bShift. One cycle takes 180 draws.
    const double a = gml::lengthdir_x(0.3, wave) + 0.5;
    const double b = gml::lengthdir_x(0.2, wave) + form.bShift;
    const double c = 0.3 - gml::lengthdir_x(0.3, wave);
    const double offset = get(self, VariableId::slide_offset);
    const double cx = view_w() / 2;
    const double cy = view_h() / 2;
    // Drawn in this order; r is drawn anew for each use.
    const Layer layers[] = {
        {kStudioCaptionFont, VariableId::card_captions, 1, -20 + 1, merge_colour(kGreen, kLime, a),
         merge_colour(merge_colour(kGreen, kBlack, 0.5), kGreen, a)},
        {0, VariableId::card_captions, 0, -20, merge_colour(kYellowColour, kWhite, a),
         merge_colour(kOrange, kYellowColour, a)},
        {kNameFontA, VariableId::credit_names, 2, 2, merge_colour(kRed, kWhite, a), merge_colour(kRed, kFuchsia, a)},
        {kNameFontB, VariableId::credit_names, 2, 2, merge_colour(kRed, kFuchsia, a), merge_colour(kRed, kWhite, a)},
        {kNameFontA, VariableId::credit_names, 0, 0, merge_colour(merge_colour(kAqua, kWhite, b), kWhite, flash),
         merge_colour(merge_colour(kAqua, kBlue, c), kWhite, flash)},
        {kNameFontB, VariableId::credit_names, 0, 0, -1, -1},
    };
    const double scale = std::fabs(offset);
    // Sliding cards are stretched wide and flat while away from the centre: at offset 240 the
    // scales are 0.65 and 0.2, and both reach 0.5 at rest.
    const double xscale = form.slides ? 0.5 + scale * (1.0 / 1600) : 0.5;
    const double yscale = form.slides ? 0.5 - scale * (1.0 / 800) : 0.5;
    const double cardAlpha = get(self, VariableId::card_alpha);
    for (int at = 0; at < 6; ++at) {
        const Layer& layer = layers[at];
        if (layer.font != 0) font(layer.font);
        double first = layer.first;
        double second = layer.second;
        // The top layer's colours are mixed here, with a random share of white up to the flash, so
        // it sparkles while the layer beneath brightens evenly. The -1 entries in the table are
        // never drawn.
        if (at == 5) {
            first = merge_colour(merge_colour(kAqua, kBlue, c), kWhite, gml::random_real(flash));
            second = merge_colour(merge_colour(kAqua, kWhite, b), kWhite, gml::random_real(flash));
        }
        set(self, VariableId::first_colour, first);
        set(self, VariableId::second_colour, second);
        double x = cx + layer.x;
        double y = cy + layer.y;
        place_layer(form, at, offset, x, y);
        gml::draw_text_transformed_colour(
            Value(x), Value(y), element(self, layer.text, get(self, VariableId::selected_entry)), Value(xscale),
            Value(yscale), Value(0), Value(first), Value(first), Value(second), Value(second), Value(cardAlpha));
    }
}

// Moves the card by one draw: arrival, rest, departure, pause, then back to the far side for the
// next arrival.
void studio_motion(gml::GMLInstance* self, const StudioForm& form)
{
    const double s = form.motionStep;
    const double offset = get(self, VariableId::slide_offset);
    const double far = view_w() * kEntryShare;
    if (get(self, VariableId::card_leaving) == 0) {
        // The last stretch of 12 or less is taken in one jump, so neither speed can overshoot 0.
        if (offset > 12) {
            set(self, VariableId::slide_offset, offset - s);
        } else {
            // The offset is above 0 just once per arrival at this point, so the flash fires on
            // landing and not on each draw at rest.
            if (offset > 0) set(self, VariableId::flash_amount, 1);
            set(self, VariableId::slide_offset, 0);
        }
        return;
    }
    // The pause is refilled on each moving draw and so starts at its full 40. In a view 640 wide
    // the fading card needs 480 / 6 = 80 draws to leave.
    if (offset > -far) {
        set(self, VariableId::countdown, kPauseFrames);
        set(self, VariableId::slide_offset, offset - s);
        return;
    }
    set(self, VariableId::slide_offset, -far);
    const double pause = get(self, VariableId::countdown);
    if (pause > 0) {
        set(self, VariableId::countdown, pause - 1);
        return;
    }
    // By now the offset is at its far end and card_alpha is 0, so the fading form changes its text
    // unseen. It has to get here before the next alarm, which reads selected_entry.
    if (!form.advanceOnLeave) set(self, VariableId::selected_entry, get(self, VariableId::selected_entry) + 1);
    set(self, VariableId::card_leaving, 0);
    set(self, VariableId::slide_offset, far);
}

void studio_draw(gml::GMLInstance* self, const StudioForm& form)
{
    align(1, 1);
    set(self, VariableId::card_alpha,
        1 - std::fabs(get(self, VariableId::slide_offset)) * (1 / (view_w() * kEntryShare)));
    // The layers are drawn before the motion, so card_alpha and the positions come from the same
    // offset.
    studio_draw_layers(self, form);
    set(self, VariableId::wave_angle, get(self, VariableId::wave_angle) + 2);
    const double flash = get(self, VariableId::flash_amount);
    // Lowered before studio_motion runs, so a flash set there is drawn at its full 1 next time and
    // then fades over about 100 draws.
    if (flash > 0) set(self, VariableId::flash_amount, flash - 0.01);
    studio_motion(self, form);
}

}  // namespace

void objStudioCardsFade_Create(gml::GMLInstance* self, gml::GMLInstance*) { studio_create(self, kFadeForm); }
void objStudioCardsFade_Alarm0(gml::GMLInstance* self, gml::GMLInstance*) { studio_alarm(self, kFadeForm); }
void objStudioCardsFade_Draw(gml::GMLInstance* self, gml::GMLInstance*) { studio_draw(self, kFadeForm); }
void objStudioCardsSlide_Create(gml::GMLInstance* self, gml::GMLInstance*) { studio_create(self, kSlideForm); }
void objStudioCardsSlide_Alarm0(gml::GMLInstance* self, gml::GMLInstance*) { studio_alarm(self, kSlideForm); }
void objStudioCardsSlide_Draw(gml::GMLInstance* self, gml::GMLInstance*) { studio_draw(self, kSlideForm); }
