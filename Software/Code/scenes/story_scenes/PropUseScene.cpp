/*
 * Runs a staged scene from its prop as a state machine kept in trigger_mode, which counts from 0
 * to 5 and never goes back. Two alarms set the player up, then Step waits, animates and changes
 * state, while Use makes the moves from 1 to 2 and from 2 to 3, where the player has to act. The
 * stages share wait_steps, music_level and the frames of the prop and the player, so each one has
 * to leave them as the next expects. Without a player Step and Use do nothing and the scene stands
 * still.
 */
#include "Software/Code/scenes/story_scenes/PropUseScene.h"

#include "Software/Code/kit/draw/DrawMarkerSprite.h"
#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "Software/Code/scenes/story_scenes/ExitSupport.h"
#include "Software/Code/scenes/story_scenes/PlayerFreeze.h"
#include "Software/Code/kit/sound/SceneMusic.h"
#include "Software/Code/scenes/story_scenes/SpeakerCamera.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/events/EventTypes.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::player::dialogue_running;

// Counted down twice: in state 0 before the prop can be used at all, and in state 2 after dialogue
// 3 before the prop starts to move.
constexpr double kPropUseDelay = 60.0;
constexpr double kPropUseIntroWait = 45.0;
constexpr double kPropUseIntroTalks = 3.0;
constexpr double kPropUseFrameStep = 0.15;
// The prop rests at this frame until the second use, and only the ending takes it on to 15.
constexpr double kPropUseFirstFrames = 7.0;
constexpr double kPropUseLastFrames = 15.0;
constexpr double kPropUsePlayerPause = 3.0;
constexpr double kPropUsePlayerEnd = 6.0;
constexpr double kPropUseEndingLine = 4.0;
constexpr double kPropUseMusicStep = 0.005;
constexpr double kPropUseFadeHold = 14.5;
constexpr double kPropUseScrollGrowth = 0.01;
constexpr double kPropUseScrollTop = 3.0;
constexpr double kPropUseMarkerPhase = 4.0;

double prop_use_state(GMLInstance* self) { return get(self, VariableId::trigger_mode); }
void prop_use_set_state(GMLInstance* self, double state) { set(self, VariableId::trigger_mode, state); }

// The fade-out of the old music: 0.005 a step, never below 0.
void prop_use_fade_out(GMLInstance* self)
{
    double volume = get(self, VariableId::music_level);
    if (volume > 0.0) volume -= kPropUseMusicStep;
    if (volume < 0.0) volume = 0.0;
    set(self, VariableId::music_level, volume);
    qwv2::story::music_level(self, volume);
}

// The player touches the prop's left side and stands in the strip between
// 18 and 2 pixels above the prop's origin (both bounds excluded).
bool prop_use_at_spot(GMLInstance* self, GMLInstance* player)
{
    const double y = get(self, Builtin::y);
    // The prop is tested as if it stood 12 pixels further left. The touch counts any
    // objPlayerParent, while the height is read from the player passed in.
    return place_meeting_at(self, get(self, Builtin::x) - 12.0, y, ObjectId::objPlayerParent) &&
           get(player, Builtin::y) > y - 18.0 && get(player, Builtin::y) < y - 2.0;
}

// The last step may pass the limit by less than one step: toward 7 at 0.15 a step, 6.9 becomes
// 7.05 and stays there. Callers therefore compare with < or >= and do not wait for an exact frame.
void prop_use_grow(GMLInstance* instance, double below, double step)
{
    const double frame = get(instance, Builtin::image_index);
    if (frame < below) set(instance, Builtin::image_index, frame + step);
}

// One step of state 4. The player goes first: from frame 0 at 0.15 a step it reaches 3 after about
// 20 steps, and until then the prop is held. Then the player runs on to 6 and the prop to 15, each
// stopping by itself, and the exit waits for both and for the dialogue to close.
void prop_use_ending(GMLInstance* self, GMLInstance* player)
{
    if (get(player, Builtin::image_index) < kPropUsePlayerPause) {
        prop_use_grow(player, kPropUsePlayerPause, kPropUseFrameStep);
        return;
    }
    prop_use_fade_out(self);
    prop_use_grow(player, kPropUsePlayerEnd, kPropUseFrameStep);
    prop_use_grow(self, kPropUseLastFrames, kPropUseFrameStep);
    if (get(player, Builtin::image_index) >= kPropUsePlayerEnd &&
        get(self, Builtin::image_index) >= kPropUseLastFrames && !dialogue_running()) {
        // The new track starts silent, and music_level is put to 0 with it because prop_use_pan
        // raises the volume from that value; a rest of the old fade would be heard as a jump.
        // Moving to state 5 makes this block run once.
        qwv2::story::change_track(self, "\\Ashfall.mp3");
        qwv2::story::music_level(self, 0.0);
        qwv2::progress::request_level_exit(ToIndex(RoomId::room_67), false, nullptr);
        set_global(GlobalSlot::act_next_room, ToIndex(RoomId::room_203));
        set(self, VariableId::music_level, 0.0);
        prop_use_set_state(self, 5);
    }
}

// One step of state 5, the last state. The speed is used before it grows, so the camera moves 0
// pixels on the first step, 0.01 on the second, and reaches 3 a step after about 300. Since y
// grows downward, lowering camera_top moves the view up.
void prop_use_pan(GMLInstance* self)
{
    double volume = get(self, VariableId::music_level);
    if (volume < 1.0) volume += kPropUseMusicStep;
    if (volume > 1.0) volume = 1.0;
    set(self, VariableId::music_level, volume);
    qwv2::story::music_level(self, volume);
    if (GMLInstance* controller = qwv2::progress::level_controller())
        qwv2::story::add_to(controller, VariableId::fade_level, kPropUseFadeHold);
    const double speed = get(self, VariableId::scroll_speed);
    set_global(GlobalSlot::camera_top, global_number(GlobalSlot::camera_top) - speed);
    if (speed < kPropUseScrollTop) set(self, VariableId::scroll_speed, speed + kPropUseScrollGrowth);
}

// Holds the player for the dialogue; the state 2 part of Step releases them once it has closed.
void prop_use_freeze_facing_right(GMLInstance* self, double dialogue)
{
    qwv2::story::freeze_player_facing(0.0);
    qwv2::player::start_dialogue(self, dialogue);
    prop_use_set_state(self, prop_use_state(self) + 1.0);
}

}  // namespace

// Starts the chain of alarms and gives the stages their first values. With image_speed at 0 the
// prop's frames do not run by themselves, so prop_use_grow alone decides when frames 7 and 15 are
// reached.
void objPropUseScene_Create(GMLInstance* self, GMLInstance*)
{
    qwv2::props::set_alarm(self, 0, 1);
    prop_use_set_state(self, 0);
    set(self, VariableId::aim_direction, 0.0);
    set(self, VariableId::wait_steps, kPropUseDelay);
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::music_level, 1.0);
    set(self, VariableId::scroll_speed, 0.0);
    if (GMLInstance* player = qwv2::story::scene_player())
        qwv2::player::camera_centre(self, get(player, Builtin::x), get(player, Builtin::y));
}

void objPropUseScene_Alarm0(GMLInstance* self, GMLInstance*)
{
    qwv2::story::freeze_player_facing(180.0);
    qwv2::props::set_alarm(self, 1, kPropUseIntroWait);
}

void objPropUseScene_Alarm1(GMLInstance*, GMLInstance*)
{
    if (GMLInstance* player = qwv2::story::scene_player()) {
        set(player, Builtin::image_index, 0.0);
        set(player, Builtin::sprite_index, ToIndex(SpriteId::sprite_1277));
        set(player, VariableId::talk_count, kPropUseIntroTalks);
    }
    if (GMLInstance* controller = qwv2::progress::level_controller()) set(controller, VariableId::talk_index, 0.0);
}

// Each test reads the state again, in rising order, so one step can carry on into the next stage:
// leaving 3 runs the first step of the ending at once, and leaving 4 the first step of the pan.
void objPropUseScene_Step(GMLInstance* self, GMLInstance*)
{
    GMLInstance* player = qwv2::story::scene_player();
    if (player == nullptr) return;
    if (prop_use_state(self) == 0.0) {
        const double delay = get(self, VariableId::wait_steps);
        if (delay > 0.0) {
            set(self, VariableId::wait_steps, delay - 1.0);
        } else if (get(player, Builtin::sprite_index) == ToIndex(SpriteId::sprWeaponChooser) && !dialogue_running()) {
            // The wait is filled up again along with the change, because state 2 counts the same
            // variable down. Left at 0, the prop would start moving as soon as dialogue 3 closed.
            prop_use_set_state(self, 1);
            set(self, VariableId::wait_steps, kPropUseDelay);
        }
    }
    if (prop_use_state(self) == 2.0 && !dialogue_running()) {
        qwv2::story::release_player();
        const double delay = get(self, VariableId::wait_steps);
        if (delay > 0.0) set(self, VariableId::wait_steps, delay - 1.0);
        else prop_use_grow(self, kPropUseFirstFrames, kPropUseFrameStep);
    }
    if (prop_use_state(self) == 3.0) {
        const std::optional<double> line = qwv2::story::dialogue_line_index();
        if (!line || *line == kPropUseEndingLine) {
            set(player, Builtin::sprite_index, ToIndex(SpriteId::sprite_3086));
            set(player, Builtin::image_index, 0.0);
            prop_use_set_state(self, 4);
        }
    }
    if (prop_use_state(self) == 4.0) prop_use_ending(self, player);
    if (prop_use_state(self) == 5.0) prop_use_pan(self);
    const double state = prop_use_state(self);
    // With whole-numbered states this means state 3 only. State 4 does its own fading and state 5
    // raises the volume, so a wider range would fade twice in a step or work against the pan.
    if (get(self, Builtin::image_index) > kPropUseFirstFrames && state > 2.0 && state < 4.0) prop_use_fade_out(self);
}

void objPropUseScene_Use(GMLInstance* self, GMLInstance*)
{
    GMLInstance* player = qwv2::story::scene_player();
    if (player == nullptr) return;
    // The dialogue number comes from the state before it is raised: 1 + 2 gives dialogue 3 here, 2
    // + 2 gives dialogue 4 below.
    if (prop_use_state(self) == 1.0 && prop_use_at_spot(self, player))
        prop_use_freeze_facing_right(self, prop_use_state(self) + 2.0);
    if (prop_use_state(self) == 2.0 && !dialogue_running() && prop_use_at_spot(self, player) &&
        get(self, Builtin::image_index) >= kPropUseFirstFrames) {
        // The player may stand anywhere in the strip, so they are moved to one fixed place before
        // the ending. Its 10 pixels above the origin lie inside the strip.
        qwv2::story::freeze_player_facing(0.0);
        set(player, Builtin::x, get(self, Builtin::x) - 35.0);
        set(player, Builtin::y, get(self, Builtin::y) - 10.0);
        qwv2::player::start_dialogue(self, prop_use_state(self) + 2.0);
        prop_use_set_state(self, prop_use_state(self) + 1.0);
    }
}

void objPropUseScene_Draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_sprite_with(qwv2::props::self_sprite_draw(self));
    const double state = prop_use_state(self);
    GMLInstance* player = qwv2::story::scene_player();
    if ((state == 1.0 || state == 2.0) && player != nullptr &&
        get(player, Builtin::sprite_index) == ToIndex(SpriteId::sprWeaponChooser) && !dialogue_running()) {
        // The phase is an angle growing by 4 degrees a draw, so the marker sways 2 pixels to
        // either side and repeats every 90 draws. It stands still while the marker is hidden.
        const double phase = get(self, VariableId::aim_direction);
        draw_marker_sprite(0.0, get(self, Builtin::x) - 25.0 + gml::lengthdir_x(2.0, phase),
                           get(self, Builtin::y) - 10.0, 0.0);
        set(self, VariableId::aim_direction, phase + kPropUseMarkerPhase);
    }
}
