/*
 * Plays a start-up sequence of two logos, each revealed from under a white cover, and ends in a
 * fade to black that leads to the next room. GameStart loads the progress and settings and may
 * skip the sequence by jumping to another room. Alarm 0 raises the flags fading_out and finishing;
 * Draw does the animation, moving white_level and black_level once per frame, so the timing
 * depends on both steps and drawn frames.
 */
#include "Software/Code/menus/startup/ProgressLoader.h"

#include <cmath>
#include <cstdint>

#include "Software/Code/state/files/GameStartLoading.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "Software/Code/state/files/ProgressFile.h"
#include "Software/Code/menus/startup/ScreenGrain.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using qwv2::catalogue::VariableId;
using namespace gml::script;

constexpr int32_t kFirstLogoSteps = 240;
constexpr int32_t kSecondLogoSteps = 180;
// Amounts per drawn frame: the cover clears in about 50 frames and returns in about 20, and the
// black takes about 50.
constexpr double kCoverFallPerFrame = 0.02;
constexpr double kCoverRisePerFrame = 0.05;
constexpr double kBlackRisePerFrame = 0.02;

void set_blend_mode(double mode) { gml::draw_set_blend_mode(Value(mode)); }

// fade_amount := strength, fade_amount_lead := twice it (at most 1), and
// their greys.
void set_fade(gml::GMLInstance* self, double strength)
{
    set(self, VariableId::fade_amount, strength);
    // A strength of 0.3 gives a lead of 0.6; from 0.5 on the lead stays at 1.
    double lead = strength + strength;
    if (lead > 1.0) lead = 1.0;
    set(self, VariableId::fade_amount_lead, lead);
    set(self, VariableId::fade_colour, merge_colour(kBlack, kWhite, strength));
    set(self, VariableId::fade_colour_lead, merge_colour(kBlack, kWhite, lead));
}

// A rectangle over the whole room, one pixel past every edge, corners in
// draw_rectangle_colour's order.
void cover_room(double c1, double c2, double c3, double c4)
{
    const double width = gml::value_number(&gml::room_width_global());
    const double height = gml::value_number(&gml::room_height_global());
    gml::draw_rectangle_colour(Value(-1), Value(-1), Value(width + 1), Value(height + 1), Value(c1), Value(c2),
                               Value(c3), Value(c4), Value(0));
}

void draw_logo(gml::GMLInstance* self)
{
    gml::GMLValue* sprites = slot(self, VariableId::logo_sprites);
    const double index = std::trunc(get(self, VariableId::logo_index));
    Value sprite;
    // A negative index leaves the sprite value as constructed rather than being cast to an
    // unsigned element number.
    if (index >= 0) gml::value_copy(sprite.get(), gml::value_element_get(sprites, static_cast<uint32_t>(index)));
    const double third = 1.0 / 3.0;
    gml::draw_sprite_ext(sprite.get(), Value(0), Value(gml::value_number(&gml::room_width_global()) / 2),
                         Value(gml::value_number(&gml::room_height_global()) / 2), Value(third), Value(third), Value(0),
                         Value(kWhite), Value(1));
}

// The white cover: white stays white, black leaves the screen as it is.
void draw_white_cover(gml::GMLInstance* self)
{
    set_blend_mode(gml::bm_max);
    set_fade(self, get(self, VariableId::white_level));
    const double colour = get(self, VariableId::fade_colour);
    const double lead = get(self, VariableId::fade_colour_lead);
    // The upper corners take the lead and the lower ones the plain grey, so as the cover falls the
    // top stays white until white_level drops below 0.5 while the bottom fades at once.
    cover_room(lead, lead, colour, colour);
    set_blend_mode(gml::bm_normal);
}

// Moves the cover one frame on. It falls while fading_out is 0 and rises otherwise; at full white
// the first logo is swapped for the second, hidden by the cover, and the fall starts again. With
// the second logo no branch applies at full white, so the cover stays at 1.
void run_cover_fade(gml::GMLInstance* self)
{
    const double white = get(self, VariableId::white_level);
    if (get(self, VariableId::fading_out) == 0) {
        if (white > 0) set(self, VariableId::white_level, white - kCoverFallPerFrame);
    } else if (white < 1) {
        double raised = white + kCoverRisePerFrame;
        // Clamped to exactly 1, because Draw compares white_level with 1 to begin the black fade.
        if (raised > 1) raised = 1;
        set(self, VariableId::white_level, raised);
    } else if (get(self, VariableId::logo_index) < 1) {
        set(self, VariableId::logo_index, get(self, VariableId::logo_index) + 1);
        set(self, VariableId::fading_out, 0);
    }
}

// The fade to black after the second logo; the room is left once it is
// all black.
void run_black_fade(gml::GMLInstance* self)
{
    const double black = get(self, VariableId::black_level);
    if (black < 1) {
        double raised = black + kBlackRisePerFrame;
        if (raised > 1) raised = 1;
        set(self, VariableId::black_level, raised);
    } else {
        Value ignored;
        // Reached on the frame after black_level hits 1, so the fully black cover has already been
        // drawn once.
        gml::room_goto_next(ignored.get());
    }
    set_fade(self, get(self, VariableId::black_level));
    const double colour = get(self, VariableId::fade_colour);
    const double lead = get(self, VariableId::fade_colour_lead);
    set_blend_mode(gml::bm_subtract);
    // Subtracting white leaves black, while grey only darkens; the left corners lead here, so the
    // dark sweeps in from the left.
    cover_room(lead, colour, colour, lead);
    set_blend_mode(gml::bm_normal);
}

}  // namespace

void objProgressLoader_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::white_level, 1);
    set(self, VariableId::black_level, 0);
    gml::instance_alarm_set_steps(self->alarms, 0, kFirstLogoSteps);
    gml::GMLValue* sprites = slot(self, VariableId::logo_sprites);
    gml::value_set_real(gml::value_element(sprites, 0),
                        qwv2::catalogue::ToIndex(qwv2::catalogue::SpriteId::sprite_4054));
    gml::value_set_real(gml::value_element(sprites, 1),
                        qwv2::catalogue::ToIndex(qwv2::catalogue::SpriteId::sprite_4055));
    set(self, VariableId::logo_index, 0);
    set(self, VariableId::finishing, 0);
    set(self, VariableId::fading_out, 0);
}

void objProgressLoader_GameStart(gml::GMLInstance* self, gml::GMLInstance* other)
{
    Value result;
    progress_start_load(result.out(), self, other);
    first_load_flag_get(result.out());
    // A positive flag is set back to 0 and the logos play; otherwise the start goes straight to
    // room_384.
    if (gml::value_number(result.get()) > 0) {
        first_load_flag_set(result.out(), Value(0));
    } else {
        const double room = qwv2::catalogue::ToIndex(qwv2::catalogue::RoomId::room_384);
        gml::room_goto(result.out(), Value(room));
    }
    // The room change waits for the next frame, so the settings are read
    // in both cases. A restart's road skips the start-up choice screen, so
    // the settings that screen reads are read here too, as it reads them.
    progress_start_settings(result.out(), self, other);
    progress_start_choices(result.out(), self, other);
}

void objProgressLoader_Alarm0(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::fading_out, 1);
    // The first alarm, at step 240, finds logo_index 0 and sets itself again for 180 steps; at
    // step 420 logo_index is 1, so finishing goes up here and the next line no longer sets the
    // alarm.
    if (get(self, VariableId::logo_index) == 1) set(self, VariableId::finishing, 1);
    if (get(self, VariableId::finishing) == 0) gml::instance_alarm_set_steps(self->alarms, 0, kSecondLogoSteps);
}

void objProgressLoader_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    draw_logo(self);
    // The cover is drawn before run_cover_fade moves it, so each new level shows on the next
    // frame.
    if (get(self, VariableId::white_level) > 0) draw_white_cover(self);
    run_cover_fade(self);
    if (get(self, VariableId::finishing) == 1 && get(self, VariableId::white_level) == 1) run_black_fade(self);
    screen_grain_draw(self);
}
