/*
 * Animates two lines of text into an off-screen surface, redrawn from nothing each step. Create
 * fills the texts, the counters and one turn value per title character; Step then prepares the
 * surface, draws the act line and, once echo_spread has run down to 0, the title letters. The
 * drawing functions also advance the animation, lowering echo_spread and white_fade and raising
 * letters_shown and letter_turn, so calling one twice in a step would double its speed. wave_phase
 * is the common clock for sway and colours.
 */
#include "Software/Code/scenes/title_cards/ChapterTitleCard.h"

#include "Software/Code/state/ProgressServices.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kActFont = 6;
constexpr double kLetterFont = 7;
constexpr const char* kChapterTitle = "ILL WILL";
constexpr const char* kActLine = "FIRST ACT";
// At 0.5 less each step the echoes close in 16 steps.
constexpr double kEchoStart = 8;
constexpr int kEchoPasses = 7;
// About ten steps for each character, the space included, so the eight characters of the title
// take about 80.
constexpr double kLetterRate = 0.1;
constexpr double kTurnStep = 10;
constexpr double kFullTurn = 180;

double chapter_room_w() { return gml::value_number(&gml::room_width_global()); }
double chapter_room_h() { return gml::value_number(&gml::room_height_global()); }

// Overwrites the stored surface id without freeing the old one, so call it only when no surface
// exists.
void make_chapter_surface(gml::GMLInstance* self)
{
    Value made;
    gml::surface_create(made.out(), Value(chapter_room_w() * 2), Value(chapter_room_h() * 2));
    gml::value_set(slot(self, VariableId::card_surface), made.get());
}

double title_length(gml::GMLInstance* self)
{
    Value length;
    gml::string_length(length.out(), slot(self, VariableId::title_text));
    return length.Number();
}

void act_text_at(gml::GMLInstance* self, double x, double y, double angle)
{
    gml::draw_text_transformed(Value(x), Value(y), slot(self, VariableId::act_text), Value(1), Value(1), Value(angle));
}

void draw_act_line(gml::GMLInstance* self, double angle)
{
    const double cx = chapter_room_w() / 2;
    const double cy = chapter_room_h() / 4;
    const double spread = get(self, VariableId::echo_spread);
    if (spread > 0) {
        // At spread 8 the mix is fully black, which adds nothing under additive blending; at 4 it
        // is half teal, so the echoes brighten as they close.
        gml::draw_set_colour(Value(merge_colour(kTeal, kBlack, spread / kEchoStart)));
        for (int pass = 0; pass < kEchoPasses; ++pass) {
            set(self, VariableId::loop_index, pass);
            // Pass 6 lies furthest out, 48 pixels to either side at spread 8.
            act_text_at(self, cx + pass * spread, cy, angle);
            act_text_at(self, cx - pass * spread + 1, cy + 1, angle);
        }
        set(self, VariableId::loop_index, kEchoPasses);
        set(self, VariableId::echo_spread, spread - 0.5);
        gml::draw_set_blend_mode(Value(0));
        return;
    }
    gml::draw_set_blend_mode(Value(0));
    const double whiteFade = get(self, VariableId::white_fade);
    if (whiteFade > 0) set(self, VariableId::white_fade, whiteFade - 0.1);
    // Read again after the lowering, so the first plain step already shows 0.9 white.
    const double white = get(self, VariableId::white_fade);
    const double phase = get(self, VariableId::wave_phase);
    // The mix toward white swings between 0.1 and 0.9. The copy behind uses plus and the front
    // copy minus, so one pales while the other deepens.
    gml::draw_set_colour(
        Value(merge_colour(merge_colour(kPurple, kWhite, 0.5 + gml::lengthdir_x(0.4, phase)), kWhite, white)));
    act_text_at(self, cx + 1, cy + 1, angle);
    gml::draw_set_colour(
        Value(merge_colour(merge_colour(kAqua, kWhite, 0.5 - gml::lengthdir_x(0.4, phase)), kWhite, white)));
    act_text_at(self, cx, cy, angle);
}

void draw_title_letters(gml::GMLInstance* self)
{
    // Set before string_width, which measures in the current font.
    gml::draw_set_font(Value(kLetterFont));
    set(self, VariableId::loop_index, 0);
    // Left aligned because pen marks each letter's left edge; Step sets centring again for the act
    // line.
    gml::draw_set_halign(Value(0));
    Value width;
    gml::string_width(width.out(), slot(self, VariableId::title_text));
    double pen = chapter_room_w() / 2 - width.Number() * 0.5;
    const double length = title_length(self);
    const double shown = get(self, VariableId::letters_shown);
    const double phase = get(self, VariableId::wave_phase);
    // The count is fractional: 0.1 already admits the first letter, and the second follows once it
    // passes 1.
    for (int i = 0; i < shown && i < length; ++i) {
        set(self, VariableId::loop_index, i);
        gml::GMLValue* turn = gml::value_element(slot(self, VariableId::letter_turn), static_cast<uint32_t>(i));
        // A turn of 0 gives 0 layers, 90 gives 8 and 180 gives 16, so a letter grows out of
        // nothing in 18 steps.
        const double layers = 8 - gml::lengthdir_x(8, gml::value_number(turn));
        set(self, VariableId::letter_layers, layers);
        Value letter;
        gml::string_copy(letter.out(), slot(self, VariableId::title_text), Value(i + 1), Value(1));
        const double bottom = merge_colour(kFuchsia, kRed, 0.5 + gml::lengthdir_x(0.5, phase));
        const double top = merge_colour(kAqua, kYellow, 0.5 + gml::lengthdir_x(0.5, phase * 0.25 - i * 4));
        for (int layer = 0; layer < layers; ++layer) {
            // The divisors 16.0 and 64.0 keep the fractions; whole-number division would give 0
            // for every layer.
            gml::draw_set_colour(Value(merge_colour(bottom, top, layer / 16.0)));
            const double scale = 0.8 + layer / 64.0;
            // Each layer sits half a pixel higher and lags 8 degrees behind the one below, each
            // letter 25 behind its neighbour, so the rocking of up to 4 degrees runs as a wave.
            gml::draw_text_transformed(Value(pen), Value(chapter_room_h() / 2 - layer * 0.5), letter, Value(scale),
                                       Value(scale), Value(gml::lengthdir_x(4, phase * 0.5 - i * 25 - layer * 8)));
        }
        Value letterWidth;
        gml::string_width(letterWidth.out(), letter);
        pen += letterWidth.Number();
        set(self, VariableId::pen_x, pen);
        if (gml::value_number(turn) < kFullTurn) gml::value_set_real(turn, gml::value_number(turn) + kTurnStep);
    }
    if (length > shown) set(self, VariableId::letters_shown, shown + kLetterRate);
    gml::draw_set_blend_mode(Value(0));
}

}  // namespace

void objChapterTitleCard_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::value_set(slot(self, VariableId::title_text), Value(kChapterTitle));
    gml::value_set(slot(self, VariableId::act_text), Value(kActLine));
    set(self, VariableId::echo_spread, kEchoStart);
    set(self, VariableId::white_fade, 1);
    set(self, VariableId::wave_phase, gml::random_real(1000));
    set(self, VariableId::letters_shown, 0);
    set(self, VariableId::loop_index, 0);
    // Needs title_text, which is set above; every character, the space too, gets a turn of 0.
    const double length = title_length(self);
    for (int i = 0; i < length; ++i) {
        gml::value_set_real(gml::value_element(slot(self, VariableId::letter_turn), static_cast<uint32_t>(i)), 0);
        set(self, VariableId::loop_index, i + 1);
    }
    gml::value_set(slot(self, VariableId::top_colour), &gml::background_colour_global());
    make_chapter_surface(self);
    set(self, VariableId::glow, 0.05);
    Value ignored;
    level_jump_cancel(ignored.out());
}

void objChapterTitleCard_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    Value exists;
    gml::surface_exists(exists.out(), slot(self, VariableId::card_surface));
    // Surfaces are volatile and can be lost while the game runs, so existence is checked before
    // each use as a target.
    if (exists.Number() <= 0) make_chapter_surface(self);
    gml::surface_set_target(slot(self, VariableId::card_surface));
    // Room units are mapped onto a surface twice as large, so positions stay in room pixels while
    // the text gets double the detail.
    gml::d3d_set_projection_ortho(Value(0), Value(0), Value(chapter_room_w()), Value(chapter_room_h()), Value(0));
    gml::draw_clear_alpha(Value(kBlack), Value(0));
    gml::draw_set_font(Value(kActFont));
    gml::draw_set_halign(Value(1));
    gml::draw_set_valign(Value(1));
    // Additive for the echoes; draw_act_line sets normal blending again on both its paths, before
    // the letters.
    gml::draw_set_blend_mode(Value(1));
    // The phase gains 3 a step and is quartered here, so one sway of 1 degree each way takes 480
    // steps. The act line is turned by the opposite angle.
    const double sway = gml::lengthdir_x(1, get(self, VariableId::wave_phase) * 0.25);
    gml::value_set_real(gml::value_element(global(GlobalSlot::camera_angle), 0), sway);
    set(self, VariableId::wave_phase, get(self, VariableId::wave_phase) + 3);
    draw_act_line(self, -sway);
    // Tested after draw_act_line, so the step that closes the echoes also starts the letter count.
    if (get(self, VariableId::echo_spread) <= 0) draw_title_letters(self);
    gml::surface_reset_target();
}
