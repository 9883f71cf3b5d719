/*
 * Runs the pause room's screen on two values, paused and picture_fade. Create copies the kept
 * screen sprite into a surface and starts the loop sound; Step redraws the work surface and moves
 * the fade; Draw shows that surface with the glyph and flash on top. Resuming only sets paused to
 * 0: Step then fades the picture out and calls screen_leave, which goes back to the recorded room.
 * Room End frees the surfaces that Create made.
 */
#include "Software/Code/menus/pause/PauseScreenController.h"

#include <cstdint>

#include "Software/Code/menus/pause/TapeScreen.h"
#include "Software/Code/world/screen_effects/TapePauseFrame.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "Software/Code/state/music/MusicNatives.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/resources/SoundBuiltins.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// Frame of both OSD sprites, sprTapeOsdGlow and sprTapeOsdGlyph, while paused; the next constant
// is the frame once resumed.
constexpr double kScreenPausedGlyph = 4;
constexpr double kScreenResumedGlyph = 3;
// Change of picture_fade per step, so a full fade in or out takes about ten steps.
constexpr double kScreenFadeStep = 0.1;
// Taken off white_flash_level per draw, not per step, so the flash lasts about ten draws.
constexpr double kScreenFlashStep = 0.1;
constexpr double kScreenBands = 3;
constexpr uint32_t kScreenStaticLines = 10;

double screen_room_width() { return gml::value_number(&gml::room_width_global()); }
double screen_room_height() { return gml::value_number(&gml::room_height_global()); }

void screen_blend(gml::EBlendModes mode) { gml::draw_set_blend_mode(Value(static_cast<double>(mode))); }

// The kept screen, scaled from the graphics base size to the room.
void screen_fill_picture(GMLInstance* self)
{
    // The draw lands in the picture surface only between this call and the reset. Each axis has
    // its own scale: a room 800 wide on a base width of 400 draws the sprite at 2.
    gml::surface_set_target(slot(self, VariableId::paused_picture_surface));
    Value baseWidth, baseHeight;
    gml::screen_base_width(baseWidth.out());
    gml::screen_base_height(baseHeight.out());
    gml::draw_sprite_ext(global(GlobalSlot::pause_snapshot_sprite), Value(0), Value(0), Value(0),
                         Value(screen_room_width() / baseWidth.Number()),
                         Value(screen_room_height() / baseHeight.Number()), Value(0), Value(kWhite), Value(1));
    gml::surface_reset_target();
}

// Places the bands from the top down, each at a random distance below the one before. In a room
// 600 high each distance is at most 180, so draws of 100, 50 and 170 put them at 100, 150 and 320.
// Heights run from 10 to 20, so bands can overlap when a distance is small.
void screen_lay_bands(GMLInstance* self)
{
    set(self, VariableId::fill_index, 0);
    set(self, VariableId::roll_band_count, kScreenBands);
    set(self, VariableId::roll_band_next_y, gml::random_real(screen_room_height() * 0.3));
    // roll_band_next_y is stored first and advanced afterwards; the other way round the first band
    // would lose its own starting height.
    for (double n = 0; n < get(self, VariableId::roll_band_count); ++n) {
        const uint32_t at = static_cast<uint32_t>(get(self, VariableId::fill_index));
        gml::value_set_real(gml::value_element(slot(self, VariableId::roll_band_y), at),
                            get(self, VariableId::roll_band_next_y));
        gml::value_set_real(gml::value_element(slot(self, VariableId::roll_band_height), at),
                            gml::random_real(10) + 10);
        set(self, VariableId::roll_band_next_y,
            get(self, VariableId::roll_band_next_y) + gml::random_real(screen_room_height() * 0.3));
        set(self, VariableId::fill_index, get(self, VariableId::fill_index) + 1);
    }
}

// Ten static lines at random heights over the picture.
void screen_lay_static_lines(GMLInstance* self)
{
    set(self, VariableId::static_line_count, kScreenStaticLines);
    for (uint32_t line = 0; line < kScreenStaticLines; ++line)
        gml::value_set_real(gml::value_element(slot(self, VariableId::static_line_y), line),
                            gml::random_real(screen_room_height()));
}

// Called from Step once the fade has run out. The sprite is no longer needed by then, because
// screen_fill_picture copied it into a surface, and the exists check skips the delete if it is
// already gone. The two pause sounds stop before the return sound starts.
void screen_leave(GMLInstance*)
{
    Value live, ignored;
    gml::sprite_exists(live.out(), global(GlobalSlot::pause_snapshot_sprite));
    if (live.Number() != 0) gml::sprite_delete(global(GlobalSlot::pause_snapshot_sprite));
    qwv2::tape_screen_sound(gml::sound_stop, SoundId::sndPauseResume);
    qwv2::tape_screen_sound(gml::sound_stop, SoundId::sndPauseLoop);
    qwv2::tape_screen_sound(gml::sound_play, SoundId::sndPauseReturn);
    music_resume(ignored.out());
    gml::room_goto(ignored.out(), global(GlobalSlot::pause_return_room));
}

}  // namespace

void objPauseScreen_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::last_frame_surface, qwv2::tape_screen_surface());
    set(self, VariableId::work_surface, qwv2::tape_screen_surface());
    set(self, VariableId::band_b_y, screen_room_height() * 0.2);
    set(self, VariableId::band_a_y, screen_room_height() * 0.6);
    set(self, VariableId::osd_glyph, kScreenPausedGlyph);
    set(self, VariableId::white_flash_level, 1);
    set(self, VariableId::paused_picture_surface, qwv2::tape_screen_surface());
    // Needs paused_picture_surface, created just above, as its drawing target.
    screen_fill_picture(self);
    screen_lay_bands(self);
    screen_lay_static_lines(self);
    set(self, VariableId::picture_fade, 0);
    set(self, VariableId::paused, 1);
    // Runs until screen_leave stops it.
    qwv2::tape_screen_sound(gml::sound_loop, SoundId::sndPauseLoop);
}

void objPauseScreen_Step(gml::GMLInstance* self, gml::GMLInstance* other)
{
    // Saves the previous frame before the work surface is drawn over, so last_frame_surface is one
    // step behind.
    gml::surface_copy(slot(self, VariableId::last_frame_surface), Value(0), Value(0),
                      slot(self, VariableId::work_surface));
    gml::surface_set_target(slot(self, VariableId::work_surface));
    Value ignored;
    draw_tape_pause_frame(ignored.out(), self, other);
    gml::surface_reset_target();
    // Both values are read before either changes. With paused at 0 and a fade of 0.1, this step
    // brings the fade to about 0 and returns; the next step finds nothing left and leaves the
    // room.
    const double paused = get(self, VariableId::paused);
    const double fade = get(self, VariableId::picture_fade);
    if (paused == 1 && fade < 1) set(self, VariableId::picture_fade, fade + kScreenFadeStep);
    if (paused != 0) return;
    if (fade > 0) {
        set(self, VariableId::picture_fade, fade - kScreenFadeStep);
        return;
    }
    screen_leave(self);
}

void objPauseScreen_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    Value ignored;
    // Tinted with a new nearly white colour on each draw, which makes the picture flicker.
    gml::draw_surface_ext(
        slot(self, VariableId::work_surface), Value(0), Value(0), Value(1), Value(1), Value(0),
        Value(qwv2::tape_screen_hsv(gml::random_real(255), gml::random_real(10), 255 - gml::random_real(10))),
        Value(1));
    set_keyboard_colour(ignored.out(), Value(qwv2::tape_screen_hsv(gml::random_real(255), gml::random_real(10),
                                                                   255 - gml::random_real(10))));
    const Value glyph(get(self, VariableId::osd_glyph));
    // The glyph is drawn twice at the same place: a subtracted glow that darkens what lies behind
    // it, then the bright glyph itself. The mode must go back to normal between them, or the glyph
    // would be subtracted too.
    screen_blend(gml::bm_subtract);
    gml::draw_sprite_ext(
        Value(ToIndex(SpriteId::sprTapeOsdGlow)), glyph, Value(34), Value(24), Value(1.5), Value(0.75), Value(0),
        Value(qwv2::tape_screen_hsv(gml::random_real(255), gml::random_real(20), 155 - gml::random_real(5))),
        Value(gml::random_real(0.5)));
    screen_blend(gml::bm_normal);
    gml::draw_sprite_ext(Value(ToIndex(SpriteId::sprTapeOsdGlyph)), glyph, Value(34), Value(24), Value(1.5),
                         Value(0.75), Value(0),
                         Value(qwv2::tape_screen_hsv(gml::random_real(255), gml::random_real(20), 255)), Value(1));
    const double flash = get(self, VariableId::white_flash_level);
    if (flash > 0) {
        screen_blend(gml::bm_add);
        // Added to the picture, a colour of black changes nothing and white covers all, so the
        // level sets the strength: 1 gives a white screen, 0.5 a mid-grey lift.
        gml::draw_set_colour(Value(merge_colour(kBlack, kWhite, flash)));
        gml::draw_rectangle(Value(0), Value(0), Value(screen_room_width()), Value(screen_room_height()), Value(0));
        screen_blend(gml::bm_normal);
        if (flash > 0) set(self, VariableId::white_flash_level, flash - kScreenFlashStep);
    }
}

// Starts the resume but does not leave the room; Step does that after the fade. A second press
// stops at the first test, as paused is already 0. A missing pause menu does not block the resume.
void objPauseScreen_KeyEscape(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (get(self, VariableId::paused) == 0 || exists(ObjectId::objPauseControlsMenu)) return;
    GMLInstance* menu = first_instance(ObjectId::objPauseMenu);
    if (menu != nullptr && get(menu, VariableId::open_delay) > 0) return;
    set(self, VariableId::paused, 0);
    qwv2::tape_screen_sound(gml::sound_play, SoundId::sndPauseResume);
    set(self, VariableId::osd_glyph, kScreenResumedGlyph);
    // The menu goes at once, so it is not there during the fade.
    with_object(ObjectId::objPauseMenu, [](GMLInstance* open) { gml::instance_destroy(open); });
}

void objPauseScreen_RoomEnd(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::surface_free(slot(self, VariableId::last_frame_surface));
    gml::surface_free(slot(self, VariableId::work_surface));
    gml::surface_free(slot(self, VariableId::paused_picture_surface));
    // Saved as the room ends, so volume changes made during the pause are included.
    Value ignored;
    volume_settings_save(ignored.out());
}
