/*
 * Runs a countdown and the exit that holds it. The timer's step lowers tick, then seconds and
 * minutes, while its draw slides the panel, stops the tremor loop at zero seconds and writes the
 * digits from a shared digit_x cursor. The exit's step works mostly on other instances: it drives
 * the player upward, keeps refilling the timer's tick and hands the room change to the game
 * controller. Its exit_started flag tells the room-end handler whether to silence the loop and
 * restore its volume.
 */
#include "Software/Code/world/static_props/CountdownTimer.h"

#include <cmath>
#include <cstdio>

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/SoundBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace {

constexpr double kTremorSound = ToIndex(SoundId::sound_115);
constexpr double kSecondSteps = 60;
constexpr double kPanelIn = 4;
constexpr double kPanelOut = -100;
constexpr double kDigitStep = 14;

double view(gml::RoomArrayGlobal which) { return gml::room_array_number(which, 0); }
// Picks a new tint on each call, from pure red to a tenth of the way to white, so the lit
// characters flicker slightly from draw to draw.
double lit() { return merge_colour(kRed, kWhite, gml::random_real(0.1)); }
double unlit() { return merge_colour(kDkGray, kBlack, 0.5); }

void colour(double c) { gml::draw_set_colour(Value(c)); }
void text(double x, double y, const std::string& s)
{
    Value v(s);
    gml::draw_text(Value(x), Value(y), v);
}

// The number's characters from digit_x on, each lit over an unlit "8".
void draw_number(GMLInstance* self, double number, double y)
{
    const std::string digits = qwv2::static_props::panel_digits(number);
    // digit_x is the cursor that successive calls share. With "00" starting at w/2 - 18, the
    // characters go to w/2 - 18 and w/2 - 4, and w/2 + 10 is left for whatever is drawn next.
    double x = get(self, VariableId::digit_x);
    set(self, VariableId::char_pos, 1.0);
    for (char c : digits) {
        colour(unlit());
        // The unlit "8" has to be drawn first, so that the lit character covers it and only the
        // unused segments stay dark.
        text(x, y, "8");
        colour(lit());
        text(x, y, std::string(1, c));
        set(self, VariableId::char_pos, get(self, VariableId::char_pos) + 1);
        x += kDigitStep;
    }
    set(self, VariableId::digit_x, x);
}

void stop_tremors()
{
    if (GMLInstance* tremors = first_instance(ObjectId::objTremorController)) set(tremors, VariableId::tremors_on, 0.0);
    Value ignored;
    gml::sound_stop(ignored.out(), Value(kTremorSound));
}

}  // namespace

namespace qwv2::static_props {

std::string panel_digits(double number)
{
    char buffer[32];
    // Whole numbers are written without decimals, so 5 gives "5" and then "05", and 50 stays "50".
    // A fractional 2.5 would give "2.50" and take four places on the panel.
    if (number == std::floor(number)) std::snprintf(buffer, sizeof buffer, "%.0f", number);
    else std::snprintf(buffer, sizeof buffer, "%.2f", number);
    std::string s(buffer);
    if (s.size() == 1) s.insert(s.begin(), '0');
    return s;
}

}  // namespace qwv2::static_props

void objCountdownTimer_Create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::panel_y, -20.0);
    set(self, VariableId::seconds, 50.0);
    set(self, VariableId::minutes, 0.0);
    set(self, VariableId::tick, kSecondSteps);
    set(self, VariableId::whiteout_bottom, 0.0);
    set(self, VariableId::whiteout_top, 0.0);
}

void objCountdownTimer_Step(GMLInstance* self, GMLInstance*)
{
    const double tick = get(self, VariableId::tick);
    // Tick needs 60 steps to fall from 60 to 0, and one more step finds it at 0, moves the clock
    // and refills it.
    if (tick > 0) {
        set(self, VariableId::tick, tick - 1);
    } else {
        const double seconds = get(self, VariableId::seconds), minutes = get(self, VariableId::minutes);
        // Borrows from the minutes only when the seconds are used up: 1:00 becomes 0:59. At 0:00
        // neither branch runs, so the clock stays there while tick keeps cycling.
        if (seconds > 0) {
            set(self, VariableId::seconds, seconds - 1);
        } else if (minutes > 0) {
            set(self, VariableId::seconds, 59.0);
            set(self, VariableId::minutes, minutes - 1);
        }
        set(self, VariableId::tick, kSecondSteps);
    }
    if (get(self, VariableId::whiteout_bottom) != 1 || get(self, VariableId::whiteout_top) != 1) return;
    // Inside the loop the body is created before the player is destroyed, as it takes its position
    // from the player.
    with_object(ObjectId::objPlayerParent, [](GMLInstance* player) {
        create(get(player, Builtin::x), get(player, Builtin::y), ObjectId::objDeadBody);
        gml::instance_destroy(player);
    });
}

void objCountdownTimer_Draw(GMLInstance* self, GMLInstance*)
{
    const double w = view(gml::kViewWView), h = view(gml::kViewHView);
    // Draws the panel in view-sized coordinates that start at 0,0, so it keeps its place on screen
    // wherever the view is. The last call of this method puts the view's own position and angle
    // back.
    gml::d3d_set_projection_ortho(Value(0), Value(0), Value(w), Value(h), Value(0));
    set(self, VariableId::char_pos, 0.0);
    double y = get(self, VariableId::panel_y);
    // The slide reads the seconds alone: a zero second with minutes left
    // slides the panel out for that second too.
    if (get(self, VariableId::seconds) > 0) {
        // The panel moves one pixel a draw, so sliding in from -20 to 4 takes 24 draws.
        if (y < kPanelIn) ++y;
    } else {
        // Runs on every draw while the seconds read 0, so a tremor controller that turns itself on
        // again is switched off at the next draw.
        stop_tremors();
        if (y > kPanelOut) --y;
    }
    set(self, VariableId::panel_y, y);
    set(self, VariableId::digit_x, w / 2 - 18);
    colour(kBlack);
    gml::draw_rectangle(Value(w / 2 - 32), Value(y - 5), Value(w / 2 + 31), Value(y + 20), Value(0));
    gml::draw_set_font(Value(ToIndex(FontId::font_82)));
    gml::draw_set_halign(Value(2));
    gml::draw_set_valign(Value(3));
    draw_number(self, get(self, VariableId::minutes), y);
    // The colon is lit while tick is above 30 and unlit for the rest of the second. While the
    // skylight exit keeps refilling tick to 100, it stays lit.
    colour(get(self, VariableId::tick) > 30 ? lit() : unlit());
    text(w / 2 + 2, y, ":");
    set(self, VariableId::digit_x, get(self, VariableId::digit_x) + 4);
    draw_number(self, get(self, VariableId::seconds), y);
    gml::draw_set_halign(Value(0));
    // Without this restore, whatever is drawn after the panel would still use its coordinates.
    gml::d3d_set_projection_ortho(Value(view(gml::kViewXView)), Value(view(gml::kViewYView)), Value(w), Value(h),
                                  Value(view(gml::kViewAngle)));
}

// --- the skylight exit ----------------------------------------------------------------

void skylight_exit_create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::glow_phase, 0.0);
    set(self, VariableId::exit_started, 0.0);
}

void skylight_exit_step(GMLInstance* self, GMLInstance*)
{
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    // The condition stays true once met, because the code below only moves the player further up.
    // The walk therefore goes on each step until the room changes.
    if (player == nullptr || !(get(player, Builtin::y) < 0)) return;
    set(player, VariableId::has_control, 0.0);
    set(player, VariableId::aim_direction, 90.0);
    set(player, VariableId::aim_follows_cursor, 0.0);
    set(player, Builtin::y, get(player, Builtin::y) - 1.5);
    set(player, Builtin::image_index, get(player, Builtin::image_index) + 0.075);
    set(player, VariableId::legs_index, get(player, VariableId::legs_index) + 0.125);
    // Tick is refilled on each step of the walk, so it cannot run down to 0 and the clock holds.
    // Clearing persistence lets the timer end with this room instead of following the player into
    // the next.
    if (GMLInstance* timer = first_instance(ObjectId::objCountdownTimer)) {
        set(timer, VariableId::tick, 100.0);
        qwv2::props::set_persistent(timer, 0);
    }
    GMLInstance* controller = first_instance(ObjectId::objGameController);
    if (controller == nullptr) return;
    // The first step that finds no transition running fills in the request and returns; later
    // steps go on to the fade below. If another transition is already active, exit_started stays 0
    // and the room-end handler leaves the sound alone.
    if (get(controller, VariableId::transition_active) == 0) {
        set(controller, VariableId::transition_active, 1.0);
        set(controller, VariableId::transition_to_room, 1.0);
        set(controller, VariableId::transition_room, ToIndex(RoomId::room_201));
        set(controller, VariableId::transition_change_music, 1.0);
        gml::value_set_string(slot(controller, VariableId::transition_music), TxString("\\Orbit.mp3"));
        set(self, VariableId::exit_started, 1.0);
        return;
    }
    const double fade = get(controller, VariableId::screen_fade) + 13.5;
    set(controller, VariableId::screen_fade, fade);
    if (fade > 0) {
        Value ignored;
        gml::sound_volume(ignored.out(), Value(kTremorSound), Value(fade * (1.0 / 180)));
    }
}

void skylight_exit_draw(GMLInstance* self, GMLInstance*)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    // Additive blending makes black add nothing, so the ellipse fades out towards its rim and the
    // shaft towards its lower end. Normal blending is set again after both shapes.
    qwv2::props::set_blend_mode(1);
    const double dim = merge_colour(kWhite, kBlack, 0.75);
    // The phase is in degrees and grows by one a draw, so a full pulse takes 360 draws. The merge
    // amount is 0.5 * cos(phase) + 0.5: 1 (orange) at phase 0, 0 (yellow) at 180.
    const double warm = merge_colour(kYellow, kOrange, gml::lengthdir_x(0.5, get(self, VariableId::glow_phase)) + 0.5);
    qwv2::props::draw_ellipse_shaded(x - 50, y - 72, x + 58, y + 72, merge_colour(warm, dim, 0.75), kBlack, false);
    // The shaft's lower edge moves at random within 10 pixels on each draw, which makes the light
    // flicker.
    gml::draw_rectangle_colour(Value(x - 24), Value(y), Value(x + 30), Value(y + 96 + gml::random_real(10)),
                               Value(kDkGray), Value(kDkGray), Value(kBlack), Value(kBlack), Value(0));
    qwv2::props::set_blend_mode(0);
    set(self, VariableId::glow_phase, get(self, VariableId::glow_phase) + 1);
}

void skylight_exit_room_end(GMLInstance* self, GMLInstance*)
{
    if (get(self, VariableId::exit_started) != 1) return;
    Value ignored;
    // The loop is stopped before its volume goes back to 1, so the restored volume is not heard
    // here but applies the next time the sound is played.
    gml::sound_stop(ignored.out(), Value(kTremorSound));
    gml::sound_volume(ignored.out(), Value(kTremorSound), Value(1.0));
}
