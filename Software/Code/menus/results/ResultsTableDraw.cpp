/*
 * Draws the results table onto the caller's results_surface: seven rows of labels and values, the
 * level score line and, at the grade stage, the grade with the total time. Waves computed from
 * wave_time and a row index drive the sway and the colour blends, so neighbouring rows move
 * slightly out of step. Some colours pass through the instance: score_colours stores a pair that
 * the table draw reads back, and the grade block later overwrites it. Font and alignment are
 * drawing state that each step inherits from the one before.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "Software/Code/state/files/TimeText.h"
#include "Software/Code/kit/draw/ResultsDrawCalls.h"
#include "Software/Code/menus/results/ResultsScreen.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::results;
using qwv2::catalogue::FontId;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kRowFont = ToIndex(FontId::font_92);
constexpr double kHeaderFont = ToIndex(FontId::font_47);
constexpr double kGradeFont = ToIndex(FontId::font_53);
constexpr double kTimeFont = ToIndex(FontId::fntControlsTitle);
// Also the wave index of the lines under the rows, so they carry the pattern on after rows 0 to 6.
constexpr int kScoreRows = 7;
constexpr double kLeft = 0, kCentre = 1, kRight = 2, kTop = 3, kMiddle = 1;

// The waves of row i at animation time t.
struct Waves {
    // dx is a sideways shift from -4 to 4 pixels; fast and slow are blend amounts from 0 to 1, fit
    // to pass straight to merge_colour.
    double dx, fast, slow;
};
Waves waves(double t, double i)
{
    // The angles are degrees: in units of t the sway repeats every 120, fast every 90 and slow
    // every 360. At t 0, row 0 gives dx 4, fast 1 and slow 1.
    return {4 * cosd(3 * t + 25 * i), 0.5 + 0.5 * cosd(4 * t + 20 * i), 0.5 + 0.5 * cosd(t + 20 * i)};
}

// The shadow and face layers of a text, in the normal or the hard palette.
// A label's hard shadow has its own fourth colour.
void two_layers(double x, double y, const GMLValue* text, const Waves& w, bool hard, bool label)
{
    // The shadow goes down first in both palettes, so the face covers it; label has no effect in
    // this branch.
    if (!hard) {
        text_colour(x + 2, y, text, merge_colour(kRed, kFuchsia, w.fast), merge_colour(kMaroon, kRed, w.fast));
        text_colour(x, y, text, merge_colour(kAqua, kWhite, w.slow), merge_colour(kTeal, kAqua, w.slow));
        return;
    }
    const double shadowBottom = merge_colour(kTeal, kNavy, w.slow);
    text_colour(x + 2, y, text, merge_colour(kAqua, kTeal, w.slow), shadowBottom,
                label ? merge_colour(kTeal, kAqua, w.slow) : shadowBottom);
    text_colour(x, y, text, merge_colour(kWhite, kFuchsia, w.fast), merge_colour(kFuchsia, kRed, w.fast));
}

void normal_shadow(double x, double y, const GMLValue* text, const Waves& w)
{
    text_colour(x, y, text, merge_colour(kRed, kFuchsia, w.fast), merge_colour(kMaroon, kRed, w.fast));
}

// Picks a hue from 0 to 50 and a saturation from 155 to 255 at the given brightness, using up two
// random numbers per call, saturation first.
double random_hsv(double value)
{
    const double saturation = 155 + gml::random_real(100);
    const double hue = gml::random_real(50);
    Value colour;
    gml::make_colour_hsv(colour.get(), Value(hue), Value(saturation), Value(value));
    return colour.Number();
}

// The score line's pair by how near the score is to the target.
void score_colours(gml::GMLInstance* self, double score, double target)
{
    // The tests run from the lowest share up and each hit overwrites the last, so the highest
    // share reached wins. With a target of 10000, a score of 6000 passes 3500 and 5000 but not
    // 7000 and ends yellow with orange.
    double face = kRed, shade = kMaroon;
    if (score >= 0.35 * target) face = kAqua, shade = kTeal;
    if (score >= 0.5 * target) face = kYellow, shade = kOrange;
    if (score >= 0.7 * target) face = kWhite, shade = kLime;
    if (score >= target) {
        // Picked anew at every call, so a score that meets its target flickers, with a bright face
        // and a darker shade.
        face = random_hsv(255);
        shade = random_hsv(155);
    }
    set(self, VariableId::face_colour, face);
    set(self, VariableId::shade_colour, shade);
}

std::string number_text(const GMLValue* value)
{
    Value text;
    gml::string(text.get(), value);
    return text.Text();
}

void grade_block(gml::GMLInstance* self, double t, double width, double target)
{
    const Waves w = waves(t, 7);
    font_and_align(kGradeFont, kCentre, kMiddle);
    // Above zero only while cosd(3 * t) exceeds 0.9, which gives a short throb every 120 units of
    // t; the peak is 0.5 - 0.45 = 0.05, a scale of 1.05.
    const double swell = std::max(0.0, 0.5 * cosd(3 * t) - 0.45);
    set(self, VariableId::grade_scale, swell);
    const bool high = get(self, VariableId::level_score) >= 0.9 * target;
    const double face = high ? kYellow : kRed, shade = high ? kOrange : kFuchsia, glow = kMaroon;
    set(self, VariableId::face_colour, face);
    set(self, VariableId::shade_colour, shade);
    set(self, VariableId::glow_colour, glow);
    const GMLValue* grade = slot(self, VariableId::grade);
    const double scale = 1 + swell;
    const auto layer = [grade, scale](double x, double y, double top, double bottom) {
        gml::draw_text_transformed_colour(Value(x), Value(y), grade, Value(scale), Value(scale), Value(0), Value(top),
                                          Value(top), Value(bottom), Value(bottom), Value(1));
    };
    layer(188, 197, merge_colour(face, shade, w.fast), merge_colour(glow, face, w.fast));
    layer(186, 195, kBlack, kBlack);
    layer(185, 194, merge_colour(face, kWhite, w.slow), merge_colour(glow, face, w.slow));

    font_and_align(kTimeFont, kRight, kTop);
    const double timeFace = merge_colour(kWhite, kFuchsia, 0.25 + 0.25 * cosd(4 * t));
    const double timeShade = merge_colour(kFuchsia, kRed, 0.25 + 0.25 * cosd(4 * t));
    const double timeGlow = merge_colour(kGray, kDkGray, 0.5 + 0.5 * cosd(4 * t));
    const double timeAccent = merge_colour(kDkGray, kBlack, 0.5 + 0.25 * cosd(4 * t));
    set(self, VariableId::face_colour, timeFace);
    set(self, VariableId::shade_colour, timeShade);
    set(self, VariableId::glow_colour, timeGlow);
    set(self, VariableId::accent_colour, timeAccent);
    Value clock;
    time_text_from_ms(clock.get(), slot(self, VariableId::time_shown));
    std::string line("TOTAL TIME: ");
    line.append(clock.Text());
    Value text(line);
    text_colour(width - 29, 225, text, timeGlow, timeAccent);
    text_colour(width - 30, 224, text, timeFace, timeShade);
    gml::draw_set_halign(Value(kLeft));
}

// The current level's score target.
double level_target()
{
    // A negative level_number is raised to 0 first, because converting a negative double to an
    // unsigned index is undefined in C++.
    return value_number(
        gml::value_element_get(global(GlobalSlot::level_score_targets),
                               static_cast<uint32_t>(std::max(0.0, global_number(GlobalSlot::level_number)))));
}

}  // namespace

namespace qwv2::results {

std::string results_score_line(gml::GMLInstance* self)
{
    std::string line = number_text(slot(self, VariableId::level_score));
    line.append("/");
    // The second number is 35 percent of the target, the same share as the first colour step in
    // score_colours, rounded to whole thousands: a target of 40000 gives round(14) * 1000, so a
    // score of 5000 reads 5000/14000.
    line.append(number_text(Value(gml::round_real(level_target() * 0.00035) * 1000)));
    return line;
}

void results_table_draw(gml::GMLInstance* self)
{
    const double t = get(self, VariableId::wave_time);
    const double width = value_number(&gml::room_width_global());
    const bool hard = global_number(GlobalSlot::hard_mode) != 0;
    const bool gradeShown = get(self, VariableId::tally_stage) == kGradeShown;
    // Everything up to surface_reset_target lands on this surface, so a return added in between
    // would leave later drawing aimed at it.
    gml::surface_set_target(slot(self, VariableId::results_surface));
    gml::draw_clear_alpha(Value(kBlack), Value(0));

    font_and_align(kRowFont, kLeft, kTop);
    GMLValue* labels = slot(self, VariableId::row_labels);
    for (int i = 0; i < kScoreRows; ++i) {
        set(self, VariableId::i, i);
        const Waves w = waves(t, i);
        two_layers(32 + w.dx, 23 + 20 * i, gml::value_element_get(labels, static_cast<uint32_t>(i)), w, hard, true);
    }
    set(self, VariableId::i, kScoreRows);

    const Waves w7 = waves(t, kScoreRows);
    gml::draw_set_font(Value(kHeaderFont));
    // Still left-aligned from the rows; the header below switches to right alignment, which the
    // row values and the score line also rely on.
    if (gradeShown) {
        Value grade("GRADE");
        normal_shadow(34, 191, grade, w7);
        text_colour(32, 189, grade, merge_colour(kAqua, kWhite, w7.slow), merge_colour(kTeal, kAqua, w7.slow));
    }
    gml::draw_set_halign(Value(kRight));
    Value header("LEVEL SCORE");
    const double pC = 0.5 + 0.5 * cosd(t - 40);
    normal_shadow(width - 30, 180, header, w7);
    text_colour(width - 32, 180, header, merge_colour(kYellow, kWhite, pC), merge_colour(kOrange, kYellow, pC));

    gml::draw_set_font(Value(kRowFont));
    for (int i = 0; i < kScoreRows; ++i) {
        set(self, VariableId::i, i);
        const Waves w = waves(t, i);
        Value text(number_text(slot(self, kResultsRowTable[i].shown)));
        two_layers(width - 32 + w.dx, 23 + 20 * i, text, w, hard, false);
    }
    set(self, VariableId::i, kScoreRows);

    gml::draw_set_font(Value(kHeaderFont));
    const double target = level_target();
    // Must run before face_colour and shade_colour are read below, and before grade_block, which
    // reuses both variables.
    score_colours(self, get(self, VariableId::level_score), target);
    Value score(results_score_line(self));
    normal_shadow(width - 30, 200, score, w7);
    const double face = get(self, VariableId::face_colour), shade = get(self, VariableId::shade_colour);
    text_colour(width - 32, 200, score, merge_colour(face, kWhite, w7.slow), merge_colour(shade, face, w7.slow));

    if (gradeShown) grade_block(self, t, width, target);
    gml::surface_reset_target();
}

}  // namespace qwv2::results
