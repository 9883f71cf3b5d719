/*
 * Plays an intro that begins in one room and ends in the next, with Step and Draw sharing the
 * work. Step plays the frames, waits, saves the camera and changes the room; RoomStart puts the
 * camera back; Draw runs the fades and, once the overlay is gone, the pans and the dialogue.
 * trigger_mode joins them: it is 1 until the room change, and its drop to 0 turns the fades from
 * in to out. intro_stage then leads from the first pan through the dialogue to the last pan, after
 * which Step makes the closing instance.
 */
#include "Software/Code/scenes/story_scenes/CarryOverIntroPlayer.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "Software/Code/state/music/MusicNatives.h"
#include "Software/Code/scenes/story_scenes/SceneRoomPlayer.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kCarryLastFrame = 21;
constexpr double kCarryFrameStep = 0.125;
constexpr double kCarryDelay = 45;
constexpr double kCarryFirstWait = 45;
constexpr double kCarrySecondWait = 60;
constexpr double kCarryFullLight = 180;
constexpr double kCarryCensoredSprite = ToIndex(SpriteId::sprite_3990);
constexpr double kCarryOverlaySprite = ToIndex(SpriteId::sprite_258);
constexpr double kCarryOverlayScale = 4.8;
constexpr double kCarryOverlayLastFrame = 12;
constexpr int32_t kCarryStartSoundA = ToIndex(SoundId::sound_3);
constexpr int32_t kCarryStartSoundB = ToIndex(SoundId::sound_4);
constexpr int32_t kCarryDialogueSound = ToIndex(SoundId::sound_7);
constexpr const char* kCarryTrack = "\\Screenglow.mp3";
constexpr double kCarryHandOverX = 472;
constexpr double kCarryHandOverAbove = 24;
constexpr double kCarryCoverMargin = 20;
// GameMaker colours hold blue in the high byte and red in the low one, so 0x0000FF is full red and
// 0x000080 a half-bright red.
constexpr double kCarryRed = 0x0000FF;
constexpr double kCarryMaroon = 0x000080;
constexpr double kCarryBlack = 0;
constexpr double kCarryWhite = 0xFFFFFF;
constexpr double kCarryPulseStep = 5;

// The stages after the room change (intro_stage).
constexpr double kCarryToFirstMark = 0;
constexpr double kCarryInDialogue = 1;
constexpr double kCarryHandOver = 2;
constexpr double kCarryDone = 3;

double carry_get(GMLInstance* self, VariableId variable) { return get(self, variable); }
void carry_add(GMLInstance* self, VariableId variable, double amount)
{
    set(self, variable, get(self, variable) + amount);
}

// The first of the fades that applies: in while ready is 1 (overlay, its
// frames, the cover), out otherwise (cover, frames, overlay).
void carry_fades(GMLInstance* self)
{
    // One value moves per draw, each waiting for the one before: about 20 draws for the overlay,
    // 24 for its frames (12 at 0.5) and 20 for the cover, so some 64 in all.
    if (carry_get(self, VariableId::trigger_mode) == 1) {
        if (carry_get(self, VariableId::overlay_level) < 1) carry_add(self, VariableId::overlay_level, 0.05);
        else if (carry_get(self, VariableId::overlay_frame) < kCarryOverlayLastFrame)
            carry_add(self, VariableId::overlay_frame, 0.5);
        else if (carry_get(self, VariableId::fade) < 1) carry_add(self, VariableId::fade, 0.05);
        return;
    }
    // The way out runs in reverse and faster: about 10 draws for the cover, 12 for the frames and
    // 10 for the overlay. The overlay level is thus the last to go, which is why Draw waits for
    // it.
    if (carry_get(self, VariableId::fade) > 0) carry_add(self, VariableId::fade, -0.1);
    else if (carry_get(self, VariableId::overlay_frame) > 0) carry_add(self, VariableId::overlay_frame, -1);
    else if (carry_get(self, VariableId::overlay_level) > 0) carry_add(self, VariableId::overlay_level, -0.1);
}

void carry_cover(GMLInstance* self)
{
    gml::draw_set_alpha(Value(carry_get(self, VariableId::fade)));
    // A cosine wave between 0.15 and 0.45: dir 0 gives 0.45, the darkest, and dir 180 gives 0.15,
    // the brightest. At 5 degrees a draw one pulse takes 72 draws.
    const double amount = gml::lengthdir_x(0.15, carry_get(self, VariableId::dir)) + 0.3;
    const double soft = merge_colour(kCarryRed, kCarryBlack, amount);
    const double hard = merge_colour(kCarryMaroon, kCarryBlack, amount);
    set(self, VariableId::fade_colour_soft, soft);
    set(self, VariableId::fade_colour_hard, hard);
    carry_add(self, VariableId::dir, kCarryPulseStep);
    const double left = global_number(GlobalSlot::camera_left);
    const double top = global_number(GlobalSlot::camera_top);
    Value x1(left - kCarryCoverMargin), y1(top - kCarryCoverMargin);
    Value x2(left + global_number(GlobalSlot::camera_width) + kCarryCoverMargin);
    Value y2(top + global_number(GlobalSlot::camera_height) + kCarryCoverMargin);
    Value a(soft), b(hard), filled(0);
    // The corners go round from the top left, so the softer colour lies along the top and the
    // harder along the bottom. GameMaker's last argument asks for an outline, so 0 paints the
    // whole area.
    gml::draw_rectangle_colour(x1, y1, x2, y2, a, a, b, b, filled);
    // The draw alpha is shared by all drawing, so it goes back to 1; otherwise the overlay and the
    // character would be drawn with the cover's fade.
    gml::draw_set_alpha(Value(1));
}

void carry_overlay(GMLInstance* self)
{
    // The blend mode stays set until it is changed, so it is put back to 0 below even when the
    // level is 0 and no sprite is drawn.
    gml::draw_set_blend_mode(Value(2));
    const double level = carry_get(self, VariableId::overlay_level);
    if (level > 0) {
        gml::texture_set_interpolation(Value(1));
        Value sprite(kCarryOverlaySprite), frame(carry_get(self, VariableId::overlay_frame));
        Value x(get(self, Builtin::x)), y(get(self, Builtin::y)), scale(kCarryOverlayScale);
        // The overlay fades by colour, not by alpha, which stays 1: level 0 gives black, 0.5 a mid
        // grey and 1 white.
        Value angle(global_number(GlobalSlot::camera_angle)), colour(merge_colour(kCarryBlack, kCarryWhite, level));
        Value alpha(1);
        gml::draw_sprite_ext(sprite, frame, x, y, scale, scale, angle, colour, alpha);
        gml::texture_set_interpolation(Value(0));
    }
    gml::draw_set_blend_mode(Value(0));
}

// The mark's first instance position, or false when the room has none (the
// pan is then skipped).
bool carry_mark(ObjectId mark, double* x, double* y)
{
    // With no instance x and y are left as they were, so a caller may use them only when the
    // result is true.
    GMLInstance* instance = first_instance(mark);
    if (instance == nullptr) return false;
    *x = get(instance, Builtin::x);
    *y = get(instance, Builtin::y);
    return true;
}

// The wait of the current stage: true while it still counts down.
bool carry_waiting(GMLInstance* self)
{
    // A wait of 45 gives true 45 times and false from then on. The timer stays at 0 until the next
    // stage sets it again.
    if (carry_get(self, VariableId::wait_timer) <= 0) return false;
    carry_add(self, VariableId::wait_timer, -1);
    return true;
}

void carry_pans(GMLInstance* self)
{
    const double width = global_number(GlobalSlot::camera_width);
    const double height = global_number(GlobalSlot::camera_height);
    double x = 0, y = 0;
    if (carry_get(self, VariableId::intro_stage) == kCarryToFirstMark) {
        // Aims to put the mark in the middle across and 160 pixels below the top: with a camera
        // 320 wide, a mark at x 400 asks for a left edge of 240.
        if (carry_mark(ObjectId::objSceneFigure, &x, &y)) qwv2::story::scene_camera_pan(self, x - width / 2, y - 160);
        // The wait runs whether or not the mark was found, so a room without it still gets its
        // dialogue. The done_count of 1 set in this block hides the character from this same draw
        // on.
        if (!carry_waiting(self)) {
            with_object(ObjectId::objSceneMarker, [](GMLInstance* shown) { set(shown, Builtin::visible, 1); });
            qwv2::player::start_dialogue(self, 0);
            set(self, VariableId::intro_stage, kCarryInDialogue);
            set(self, VariableId::wait_timer, kCarrySecondWait);
            set(self, VariableId::done_count, 1);
            play_sound(kCarryDialogueSound);
        }
    }
    // The dialogue is tested before carry_waiting is called, so the 60 draws of the second wait
    // count only while no dialogue runs.
    if (carry_get(self, VariableId::intro_stage) == kCarryInDialogue && !qwv2::player::dialogue_running()) {
        // This mark is placed 64 pixels left of the middle and, by the division by 2.5, at two
        // fifths of the camera's height.
        if (carry_mark(ObjectId::object_116, &x, &y))
            qwv2::story::scene_camera_pan(self, x - width / 2 + 64, y - height / 2.5);
        if (!carry_waiting(self)) set(self, VariableId::intro_stage, kCarryHandOver);
    }
}

}  // namespace

void objCarryOverIntroPlayer_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::overlay_level, 0);
    set(self, VariableId::overlay_frame, 0);
    set(self, VariableId::dir, 0);
    set(self, VariableId::fade, 0);
    set(self, VariableId::carry_over_delay, kCarryDelay);
    set(self, VariableId::trigger_mode, 1);
    set(self, VariableId::done_count, 0);
    set(self, VariableId::wait_timer, kCarryFirstWait);
    set(self, VariableId::intro_stage, kCarryToFirstMark);
    play_sound(kCarryStartSoundA);
    play_sound(kCarryStartSoundB);
    Value ignored;
    music_stop(ignored.out());
    Value track(qwv2::progress::track_path(kCarryTrack));
    music_change_track(self, self, track);
    set(self, VariableId::arrival_x, 0);
    set(self, VariableId::arrival_y, 0);
    if (global_number(GlobalSlot::censorship) == 1) set(self, Builtin::sprite_index, kCarryCensoredSprite);
}

void objCarryOverIntroPlayer_Step(GMLInstance* self, GMLInstance*)
{
    // From frame 0 the 21 frames at 0.125 take 168 steps. The delay of 45 follows, so the room
    // change comes in step 214.
    if (get(self, Builtin::image_index) < kCarryLastFrame) {
        set(self, Builtin::image_index, get(self, Builtin::image_index) + kCarryFrameStep);
    } else if (carry_get(self, VariableId::carry_over_delay) > 0) {
        carry_add(self, VariableId::carry_over_delay, -1);
    } else if (carry_get(self, VariableId::trigger_mode) == 1) {
        set(self, VariableId::trigger_mode, 0);
        set(self, VariableId::saved_camera_left, global_number(GlobalSlot::camera_left));
        set(self, VariableId::saved_camera_top, global_number(GlobalSlot::camera_top));
        // trigger_mode is already 0 here, so this branch can't run a second time and the next room
        // is asked for once.
        Value ignored;
        gml::room_goto_next(ignored.out());
    }
    // The stage is set by carry_pans in Draw and answered here in a later step. Moving to
    // kCarryDone straight away keeps it to one instance, placed just above the camera's top edge
    // of that moment.
    if (carry_get(self, VariableId::intro_stage) == kCarryHandOver) {
        create(kCarryHandOverX, global_number(GlobalSlot::camera_top) - kCarryHandOverAbove, ObjectId::objSceneVisitor);
        set(self, VariableId::intro_stage, kCarryDone);
    }
}

void objCarryOverIntroPlayer_RoomStart(GMLInstance* self, GMLInstance*)
{
    // Coming back from the pause screen starts the room again too; going on would throw the camera
    // back to where it stood at the room change.
    if (global_number(GlobalSlot::pause_return) == 1) return;
    // Step writes the saved position just before it changes the room, and Create gives it no start
    // value, so this relies on Step having got that far.
    set_global(GlobalSlot::camera_left, carry_get(self, VariableId::saved_camera_left));
    set_global(GlobalSlot::camera_top, carry_get(self, VariableId::saved_camera_top));
    if (GMLInstance* controller = qwv2::progress::level_controller()) {
        set(controller, VariableId::fading_out, 0);
        set(controller, VariableId::fade_level, kCarryFullLight);
    }
}

void objCarryOverIntroPlayer_Draw(GMLInstance* self, GMLInstance*)
{
    carry_fades(self);
    carry_cover(self);
    carry_overlay(self);
    // The test is "0 or below" because steps of 0.1 need not land on 0 exactly. The first wait of
    // 45 therefore begins to count only once the whole fade-out is over.
    if (carry_get(self, VariableId::trigger_mode) == 0 && carry_get(self, VariableId::overlay_level) <= 0)
        carry_pans(self);
    // Drawn last, so the character stands in front of the cover and the overlay.
    if (carry_get(self, VariableId::done_count) == 0) qwv2::props::draw_own_sprite(self);
}
