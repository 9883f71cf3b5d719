/*
 * Times the intro and paints its text into an off-screen surface that the draw event later lays
 * over the scene. Create arms alarm 0, and each alarm moves selected_entry on: 0 and 1 show a
 * caption pair, 2 shows the title. Step dims the surface a little, then waits out a countdown or
 * paints the current text on top. Step and draw share their state: draw moves slide_offset,
 * jitter_y and wave_angle, which the next step reads, while the title's motion here sets the flash
 * and tint that colour the scene.
 */
#include "Software/Code/level/chapters/FilmIntro.h"

#include "Software/Code/kit/draw/CardDrawing.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::cards;

constexpr double kIntroCaptionFont = 12;
constexpr double kFirstWordFont = 10;
constexpr double kSecondWordFont = 11;
// The draw event loops over the star arrays with its own count of 72, so the two counts must
// change together.
constexpr int kStars = 72;
// Both captions get about 270 visible steps: 300 less the opening countdown of 30, and 360 less
// the gap of 90.
constexpr int32_t kFirstCardSteps = 300;
constexpr int32_t kSecondCardSteps = 360;
constexpr int32_t kTitleHoldSteps = 512;
constexpr double kGapSteps = 90;
constexpr double kRoll = 18;
constexpr double kTitleFar = 320;
constexpr double kLeftRoom = 480;
constexpr const char* kFirstWord = "Daroduro";
constexpr const char* kSecondWord = "DIDOVI";

void make_text_surface(gml::GMLInstance* self)
{
    Value made;
    gml::surface_create(made.out(), Value(room_w()), Value(room_h()));
    gml::value_set(slot(self, VariableId::surface_id), made.get());
}

void draw_captions(gml::GMLInstance* self)
{
    double fade = get(self, VariableId::fade_alpha);
    alpha(fade);
    if (fade < 1) set(self, VariableId::fade_alpha, fade + 0.05);
    double roll = get(self, VariableId::roll_y);
    // The roll closes on 0 by 0.1 a step from either side, so 18 takes about 180 steps. Near 0 the
    // two tests undo each other and the value stays within a tenth of 0.
    if (roll > 0) roll -= 0.1;
    if (roll < 0) roll += 0.1;
    set(self, VariableId::roll_y, roll);
    font(kIntroCaptionFont);
    gml::draw_set_halign(Value(0));
    colour(kWhite);
    const double card = get(self, VariableId::selected_entry);
    const double slide = get(self, VariableId::slide_offset);
    const double line = room_h() / 2 - 16 + get(self, VariableId::jitter_y);
    gml::GMLValue* left = element(self, VariableId::left_captions, card);
    Value width;
    // Measured at full size, with the caption font already selected. Text is drawn at half scale,
    // so half the width is what it covers: 200 in a room 640 wide starts at 320 - 100 - 4 = 216
    // and ends 4 short of the centre.
    gml::string_width(width.out(), left);
    text_scaled(room_w() / 2 - width.Number() * 0.5 - 4 + slide, line + roll, left, 0.5, 0.5, 0);
    colour(kRed);
    // The roll is subtracted here and added for the left caption, so the two halves arrive from
    // opposite heights and meet on one line.
    text_scaled(room_w() / 2 + 4 + slide, line - roll, element(self, VariableId::right_captions, card), 0.5, 0.5, 0);
    alpha(1);
}

void move_title(gml::GMLInstance* self)
{
    double offset = get(self, VariableId::title_offset);
    if (get(self, VariableId::staying) == 1) {
        if (offset > 0) offset -= 10;
        set(self, VariableId::title_offset, offset);
        // The exact comparison holds because the offset starts at 320 and falls in tens. It is
        // true once, one step before the title comes to rest, and starts the flash; a start that
        // is no multiple of 10 would never hit it.
        if (offset == 10) {
            set(self, VariableId::title_tint, 0);
            set(self, VariableId::flash_level, 1);
        }
    } else {
        // The exit speeds up by itself: from 0 the offset goes 2, 4.2, 6.62 and passes 480 on the
        // 34th step. The fade below needs about 29 steps from 1, so the words are gone before the
        // room changes.
        offset += offset * 0.1 + 2;
        set(self, VariableId::title_offset, offset);
        if (offset > kLeftRoom) {
            gml::instance_destroy(self);
            Value ignored;
            gml::room_goto_next(ignored.out());
        }
        const double fade = get(self, VariableId::fade_alpha);
        if (fade > 0) set(self, VariableId::fade_alpha, fade - 0.035);
    }
    const double flash = get(self, VariableId::flash_level);
    // A full flash takes about 200 steps to die away.
    if (flash > 0) set(self, VariableId::flash_level, flash - 0.005);
}

void draw_title(gml::GMLInstance* self)
{
    // The motion comes first, so the offset read next is already this step's.
    move_title(self);
    const double offset = get(self, VariableId::title_offset);
    const double slide = get(self, VariableId::slide_offset);
    const double line = room_h() * 0.4 + get(self, VariableId::jitter_y);
    alpha(get(self, VariableId::fade_alpha));
    font(kFirstWordFont);
    colour(kWhite);
    gml::draw_set_halign(Value(0));
    // The offset is subtracted for this word and added for the second, so they come in from
    // opposite sides and part the same way.
    text_scaled(64 - offset, line, Value(kFirstWord), 0.5, 0.5, 0.1);
    font(kSecondWordFont);
    const double wave = get(self, VariableId::wave_angle);
    // Swings between 0 and 10 with the wave, so the number of ghost copies behind the second word
    // grows and shrinks.
    const double echoes = gml::lengthdir_x(5, wave * 0.5) + 5;
    set(self, VariableId::ghost_count, echoes);
    blend(1);
    const Value word(kSecondWord);
    set(self, VariableId::loop_index, 0);
    for (int i = 0; i < echoes; ++i) {
        set(self, VariableId::loop_index, i);
        colour(merge_colour(kBlack, merge_colour(kNavy, kDkGray, gml::random_real(1)), gml::random_real(0.2)));
        // The scatter grows with i: copy 0 lies exactly under the word, copy 9 may stray up to 7.2
        // one way and 3.6 the other.
        const double x = slide + 240 + gml::random_real(i * 0.4) - gml::random_real(i * 0.8) + offset;
        const double y = line + gml::random_real(i * 0.4) - gml::random_real(i * 0.8);
        text_scaled(x, y, word, 0.5, 0.5, 0.1);
    }
    blend(0);
    colour(merge_colour(kRed, kMaroon, gml::lengthdir_x(0.25, wave * 2) + 0.25));
    text_scaled(offset + slide + 240, line, word, 0.5, 0.5, 0.1);
    alpha(1);
}

}  // namespace

void film_intro_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::wave_angle, 0);
    make_text_surface(self);
    gml::surface_set_target(slot(self, VariableId::surface_id));
    gml::draw_clear_alpha(Value(kBlack), Value(0));
    gml::surface_reset_target();
    set(self, VariableId::slide_offset, 0);
    set(self, VariableId::jitter_y, 0);
    set_element(self, VariableId::left_captions, 0, "MARLOWE PICTURES");
    set_element(self, VariableId::left_captions, 1, "a film by");
    set_element(self, VariableId::right_captions, 0, "presents");
    set_element(self, VariableId::right_captions, 1, "IRIS HALVORSEN");
    set(self, VariableId::countdown, 30);
    set(self, VariableId::selected_entry, 0);
    gml::instance_alarm_set_steps(self->alarms, 0, kFirstCardSteps);
    set(self, VariableId::title_offset, kTitleFar);
    set(self, VariableId::roll_y, kRoll);
    set(self, VariableId::fade_alpha, 0);
    set(self, VariableId::staying, 1);
    set(self, VariableId::flash_level, 0);
    set(self, VariableId::loop_index, 0);
    const double w = room_w();
    const double h = room_h();
    for (int i = 0; i < kStars; ++i) {
        const auto at = static_cast<uint32_t>(i);
        // Star places, sizes and twinkle are rolled once here and stay fixed; the upper half of
        // the room holds them all.
        gml::value_set_real(gml::value_element(slot(self, VariableId::star_x), at), gml::random_real(w));
        gml::value_set_real(gml::value_element(slot(self, VariableId::star_y), at), gml::random_real(h / 2));
        const double share = gml::random_real(1);
        // The product of two random numbers favours small values, so large stars are rare.
        gml::value_set_real(gml::value_element(slot(self, VariableId::star_radius), at), gml::random_real(2) * share);
        gml::value_set_real(gml::value_element(slot(self, VariableId::star_twinkle), at), gml::random_real(1));
        set(self, VariableId::loop_index, i + 1);
    }
    set(self, VariableId::title_tint, 1);
}

void film_intro_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    Value exists;
    gml::surface_exists(exists.out(), slot(self, VariableId::surface_id));
    // A surface can be lost while the game runs, so its existence is checked before it becomes the
    // target.
    if (exists.Number() <= 0) make_text_surface(self);
    gml::surface_set_target(slot(self, VariableId::surface_id));
    colour(kBlack);
    alpha(0.1);
    // A black veil of alpha 0.1 covers the old text before new text is painted. Earlier positions
    // darken step by step and leave trails, and during a countdown the last caption fades out this
    // way.
    filled_rect(0, 0, room_w(), room_h());
    alpha(1);
    const double countdown = get(self, VariableId::countdown);
    if (countdown > 0) set(self, VariableId::countdown, countdown - 1);
    else if (get(self, VariableId::selected_entry) < 2) draw_captions(self);
    else draw_title(self);
    gml::surface_reset_target();
}

void film_intro_alarm0(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::countdown, kGapSteps);
    const double card = get(self, VariableId::selected_entry) + 1;
    set(self, VariableId::selected_entry, card);
    if (card < 2) {
        gml::instance_alarm_set_steps(self->alarms, 0, kSecondCardSteps);
        set(self, VariableId::roll_y, -kRoll);
        set(self, VariableId::fade_alpha, 0);
    } else {
        // fade_alpha is left as the second caption raised it. The title path can only lower it, so
        // a reset to 0 here would keep the title invisible.
        gml::instance_alarm_set_steps(self->alarms, 1, kTitleHoldSteps);
    }
}
