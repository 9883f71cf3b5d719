/*
 * Plays a tape-style transition as a small state machine on tape_state and tape_timer. State 0
 * leads to 1 or 2 depending on tape_variant, both lead to 3, and 3 leads to 4; in rmTapeShortcut
 * it starts at 3. Step draws the current state's effect into the work surface and then advances
 * the timers. Draw puts that surface on screen with the blinking glyph and the opening flash, and
 * also counts down the blink and the flash.
 */
#include "Software/Code/menus/pause/TapeTransition.h"

#include <cmath>
#include <cstdint>

#include "Software/Code/menus/pause/TapeScreen.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "Software/Code/world/screen_effects/TapeTransitionFrames.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/resources/SoundBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// The three durations are in steps, since tape_timer drops by one per step.
constexpr double kTapeBlueSteps = 120;
constexpr double kTapePlaySteps = 240;
constexpr double kTapeRollSteps = 90;
// Cue points are values of the falling timer, not elapsed time: from 120, the cue at 40 comes on
// the 80th step.
constexpr double kTapeCueAt = 40;
constexpr double kTapePlayCueAt = 60;
// osd_blink falls from 90 to 0 and starts again, and the glyph shows below 60. One round is 31
// dark draws (90 to 60) and 60 lit ones (59 to 0).
constexpr double kTapeGlyphLit = 60;
constexpr double kTapeGlyphDark = 90;
// A multiple of the 4 by which static_band moves, so the band stops exactly at 60 and at 0.
constexpr double kTapeStaticMost = 60;

using TapeEffect = gml::GMLValue* (*)(gml::GMLValue*, gml::GMLInstance*, gml::GMLInstance*);
// Indexed by tape_state, so the order here must match the state numbers 0 to 4.
constexpr TapeEffect kTapeEffects[] = {draw_tape_transition_blue, draw_tape_transition_edge_bands_fine,
                                       draw_tape_transition_edge_bands_coarse, draw_tape_transition_noise_bar,
                                       draw_tape_transition_exit};

double tape_width() { return gml::value_number(&gml::room_width_global()); }
double tape_height() { return gml::value_number(&gml::room_height_global()); }
bool tape_in_shortcut() { return current_room() == ToIndex(RoomId::rmTapeShortcut); }

// A picture hue: any hue, nearly white.
double tape_pale()
{
    // Hue and saturation get their own statements to fix the order of the random draws; as
    // arguments of one call their order would be left to the compiler.
    const double h = gml::random_real(255);
    const double s = gml::random_real(10);
    return qwv2::tape_screen_hsv(h, s, 255 - gml::random_real(10));
}

void tape_blue_state(gml::GMLInstance* self)
{
    const double timer = get(self, VariableId::tape_timer);
    if (timer > 0) {
        set(self, VariableId::tape_timer, timer - 1);
        // Compared with the value just stored, so the cue fires once on the way down. The glyph is
        // 0 for variant 1 and 1 for variant 0.
        if (timer - 1 == kTapeCueAt) {
            qwv2::tape_screen_sound(gml::sound_play, SoundId::sndTapeCue);
            set(self, VariableId::osd_glyph, 1 - get(self, VariableId::tape_variant));
            set(self, VariableId::osd_blink, 59);
        }
    } else {
        set(self, VariableId::tape_timer, kTapePlaySteps);
        qwv2::tape_screen_sound(gml::sound_play, SoundId::sndTapeRun);
        set(self, VariableId::tape_state, get(self, VariableId::tape_variant) == 1 ? 1 : 2);
    }
}

// Shared by states 1 and 2, which differ only in the effect that Step draws. At the end of the
// timer it hands over to state 3 with 90 steps.
void tape_play_state(gml::GMLInstance* self)
{
    const double timer = get(self, VariableId::tape_timer);
    if (timer > 0) {
        set(self, VariableId::tape_timer, timer - 1);
        if (timer - 1 == kTapePlayCueAt) {
            qwv2::tape_screen_sound(gml::sound_stop, SoundId::sndTapeRun);
            qwv2::tape_screen_sound(gml::sound_play, SoundId::sndTapePlay);
            qwv2::tape_screen_sound(gml::sound_play, SoundId::sndTapeCue);
            set(self, VariableId::osd_glyph, 3);
            set(self, VariableId::osd_blink, 59);
        }
    } else {
        set(self, VariableId::tape_state, 3);
        set(self, VariableId::tape_timer, kTapeRollSteps);
        qwv2::tape_screen_sound(gml::sound_play, SoundId::sndTapeRoll);
    }
    // Read again because the code above has changed it. The band grows while more than 220 steps
    // are left, reaching 60 after 15 steps of 4, and shrinks back to 0 in the same way once fewer
    // than 40 are left.
    const double left = get(self, VariableId::tape_timer);
    const double band = get(self, VariableId::static_band);
    if (left > 220 && band < kTapeStaticMost) set(self, VariableId::static_band, band + 4);
    if (left < 40 && band > 0) set(self, VariableId::static_band, band - 4);
}

void tape_glyph(gml::GMLInstance* self)
{
    const double blink = get(self, VariableId::osd_blink);
    if (blink < kTapeGlyphLit) {
        const double glyph = get(self, VariableId::osd_glyph);
        // Mode 2 is for the glow only; mode 0 is set again before the glyph's face is drawn.
        gml::draw_set_blend_mode(Value(2));
        const double h = gml::random_real(255);
        const double s = gml::random_real(20);
        const double glow = qwv2::tape_screen_hsv(h, s, 155 - gml::random_real(5));
        gml::draw_sprite_ext(Value(ToIndex(SpriteId::sprTapeOsdGlow)), Value(glyph), Value(34), Value(24), Value(1.5),
                             Value(0.75), Value(0), Value(glow), Value(gml::random_real(0.5)));
        gml::draw_set_blend_mode(Value(0));
        const double h2 = gml::random_real(255);
        const double face = qwv2::tape_screen_hsv(h2, gml::random_real(20), 255);
        gml::draw_sprite_ext(Value(ToIndex(SpriteId::sprTapeOsdGlyph)), Value(glyph), Value(34), Value(24), Value(1.5),
                             Value(0.75), Value(0), Value(face), Value(1));
    }
    set(self, VariableId::osd_blink, blink > 0 ? blink - 1 : kTapeGlyphDark);
}

}  // namespace

void objTapeTransition_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::last_frame_surface, qwv2::tape_screen_surface());
    set(self, VariableId::work_surface, qwv2::tape_screen_surface());
    // The two ranges meet but do not cross: in a room 600 high band_a_y falls between 60 and 180
    // and band_b_y between 180 and 300.
    const double H = tape_height();
    set(self, VariableId::band_a_y, H * 0.1 + gml::random_real(H * 0.2));
    set(self, VariableId::band_b_y, H * 0.3 + gml::random_real(H * 0.2));
    set(self, VariableId::fill_index, 0);
    set(self, VariableId::noise_line_count, std::floor(gml::random_real(4)));
    // The count was rounded down, so a draw of 2.7 gives two lines and one below 1 gives none, in
    // which case no noise_line_y element is written here.
    for (int n = 0; n < get(self, VariableId::noise_line_count); ++n) {
        const uint32_t at = static_cast<uint32_t>(get(self, VariableId::fill_index));
        gml::value_set_real(gml::value_element(slot(self, VariableId::noise_line_y), at), gml::random_real(H));
        set(self, VariableId::fill_index, at + 1);
    }
    set(self, VariableId::tape_state, 0);
    set(self, VariableId::osd_blink, 59);
    set(self, VariableId::static_band, 0);
    set(self, VariableId::tape_variant, gml::value_number(global(GlobalSlot::tape_transition_mode)));
    set(self, VariableId::tape_timer, kTapeBlueSteps);
    set(self, VariableId::osd_glyph, 2);
    set(self, VariableId::white_flash_level, 1);
    if (global_number(GlobalSlot::next_room) != ToIndex(RoomId::rmActTitle) && current_room() != 0)
        set_global(GlobalSlot::level_fx_timer, 60);
    // Overrides the general start values, so it must stay below them. The timer keeps its 120, so
    // state 3 lasts longer here than the 90 steps it gets after the play state.
    if (tape_in_shortcut()) {
        set(self, VariableId::white_flash_level, 0);
        qwv2::tape_screen_sound(gml::sound_play, SoundId::sndTapeRoll);
        set(self, VariableId::tape_state, 3);
    } else {
        qwv2::tape_screen_sound(gml::sound_play, SoundId::sndTapeStart);
    }
    qwv2::tape_screen_sound(gml::sound_stop, SoundId::sndSceneCue);
}

void objTapeTransition_Step(gml::GMLInstance* self, gml::GMLInstance* other)
{
    // Keeps the previous frame before the effect draws over the work surface.
    gml::surface_copy(slot(self, VariableId::last_frame_surface), Value(0), Value(0),
                      slot(self, VariableId::work_surface));
    gml::surface_set_target(slot(self, VariableId::work_surface));
    const double state = get(self, VariableId::tape_state);
    // Keeps the table index in range; with another state the work surface simply keeps its last
    // picture.
    if (state >= 0 && state <= 4) {
        Value ignored;
        kTapeEffects[static_cast<int>(state)](ignored.out(), self, other);
    }
    gml::surface_reset_target();
    // Each test reads tape_state afresh, so a change takes effect within the same step. When state
    // 0 ends, the timer is set to 240 and the play state takes it to 239 at once; state 3 likewise
    // starts at 89. The effect was chosen before these tests, so the new state's picture first
    // appears on the next step.
    if (get(self, VariableId::tape_state) == 0) tape_blue_state(self);
    if (get(self, VariableId::tape_state) == 1) tape_play_state(self);
    if (get(self, VariableId::tape_state) == 2) tape_play_state(self);
    // State 4 has no branch here, so it stays until something else changes it, with its effect
    // drawn each step.
    if (get(self, VariableId::tape_state) == 3) {
        const double timer = get(self, VariableId::tape_timer);
        if (timer > 0) set(self, VariableId::tape_timer, timer - 1);
        else set(self, VariableId::tape_state, 4);
    }
}

void objTapeTransition_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::draw_surface_ext(slot(self, VariableId::work_surface), Value(0), Value(0), Value(1), Value(1), Value(0),
                          Value(tape_pale()), Value(1));
    Value ignored;
    set_keyboard_colour(ignored.out(), Value(tape_pale()));
    if (!tape_in_shortcut()) tape_glyph(self);
    const double flash = get(self, VariableId::white_flash_level);
    // The flash fades by 0.1 per draw from 1; in the shortcut room it starts at 0 and this block
    // is skipped.
    if (flash > 0) {
        gml::draw_set_blend_mode(Value(1));
        gml::draw_set_colour(Value(merge_colour(kBlack, kWhite, flash)));
        gml::draw_rectangle(Value(0), Value(0), Value(tape_width()), Value(tape_height()), Value(0));
        gml::draw_set_blend_mode(Value(0));
        set(self, VariableId::white_flash_level, flash - 0.1);
    }
}

void objTapeTransition_RoomEnd(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Frees the two surfaces made in Create; nothing else here releases them.
    gml::surface_free(slot(self, VariableId::last_frame_surface));
    gml::surface_free(slot(self, VariableId::work_surface));
}
