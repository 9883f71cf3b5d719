/*
 * Both talk props are small state machines whose press handler takes the player over and whose
 * step handler moves the scene on. The ringing point keeps its phase in call_state, while the
 * animated one uses talk_step, which doubles as the number of lines started. In both, the player's
 * image_index serves as the clock for the pose, and the dialogue controller's existence tells
 * whether a line is still running.
 */
#include "Software/Code/world/static_props/CallingTalkProps.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/PlayerExists.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "Software/Code/kit/draw/DrawMarkerSprite.h"
#include "Software/Code/scenes/dialogue/DialogueStart.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/resources/SoundBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;
using qwv2::characters::MaskTest;

// The call point's states.
constexpr double kCallWaiting = 0;
constexpr double kCallTalking = 1;
constexpr double kCallLinesStarted = 2;
// Entered as soon as the last line has started, not when it has ended; the step handler waits for
// that line to close before going on.
constexpr double kCallLeaving = 3;
constexpr int32_t kCallRing = ToIndex(SoundId::sound_108);
constexpr double kCallRingEvery = 180;
constexpr double kCallFirstRing = 30;
constexpr double kCallLines = 4;
constexpr double kCallPoseStep = 0.15;
constexpr double kCallLeaveDelay = 60;
constexpr double kCallExitFrame = 25;
constexpr double kCallExitEnd = 45;
constexpr double kCallFadeBack = 14;

// The animated talk point's rooms and their line counts.
struct TalkRoom {
    RoomId room;
    double lines;
};
// A room needs an entry here for its lines to continue after the first and for the player to be
// given control back.
constexpr TalkRoom kAnimatedTalkRooms[] = {{RoomId::room_65, 6}, {RoomId::room_167, 4}};
constexpr double kHandlingStep = 0.15;
constexpr double kHandlingTop = 3;

void start_line(GMLInstance* self, GMLInstance* other, double line)
{
    // The line number is wrapped in a Value because dialogue_start takes its argument and its
    // result by pointer.
    Value key(line), ignored;
    dialogue_start(ignored.out(), self, other, key.get());
}

bool line_showing() { return exists(ObjectId::objDialogueController); }

bool in_call_room() { return current_room() == ToIndex(RoomId::room_238); }

void draw_body(GMLInstance* self)
{
    qwv2::props::draw_shadow_of(self, 1);
    qwv2::props::draw_own_sprite(self);
}

// The continue room is recorded even when there is no game controller; the transition itself needs
// one to carry its fields.
void request_call_exit()
{
    GMLInstance* controller = first_instance(ObjectId::objGameController);
    set_global(GlobalSlot::continue_room, ToIndex(RoomId::room_284));
    if (controller == nullptr) return;
    set(controller, VariableId::transition_active, 1.0);
    set(controller, VariableId::transition_to_room, 1.0);
    set(controller, VariableId::transition_room, ToIndex(RoomId::room_67));
    set(controller, VariableId::transition_change_music, 1.0);
    gml::value_set_string(slot(controller, VariableId::next_track), TxString("\\Ashfall.mp3"));
}

// Opens the pose up to frame 4 and holds it there while the lines run. At 0.15 a step, starting
// from 0, that takes 27 steps before the first line can start.
void advance_call_lines(GMLInstance* self, GMLInstance* other, GMLInstance* player)
{
    const double frame = get(player, Builtin::image_index);
    if (frame < 4) {
        set(player, Builtin::image_index, frame + kCallPoseStep);
        // The prop changes to its own frame 1 as the pose passes frame 3, so the two pictures
        // change together.
        if (frame + kCallPoseStep >= 3) set(self, Builtin::image_index, 1.0);
        return;
    }
    // One line starts at a time, and the next waits until the controller of the one before is
    // gone. The fourth start brings next_line to 4 and ends the talking state.
    if (!line_showing() && get(self, VariableId::next_line) < get(self, VariableId::line_count)) {
        start_line(self, other, get(self, VariableId::next_line));
        set(self, VariableId::next_line, get(self, VariableId::next_line) + 1);
        if (get(self, VariableId::next_line) >= get(self, VariableId::line_count))
            set(self, VariableId::call_state, kCallLinesStarted);
    } else if (line_showing() && get(self, VariableId::next_line) >= get(self, VariableId::line_count)) {
        set(self, VariableId::call_state, kCallLinesStarted);
    }
}

}  // namespace

void ring_talk_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::marker_phase, 0.0);
    set(self, VariableId::call_state, kCallWaiting);
    set(self, VariableId::line_count, kCallLines);
    set(self, VariableId::next_line, 0.0);
    // Arming the alarm is what begins the ringing, so in other rooms the prop stays silent. The
    // first ring comes after 30 steps, and later ones are armed by the alarm itself.
    if (in_call_room()) qwv2::props::set_alarm(self, 0, kCallFirstRing);
}

void ring_talk_alarm(GMLInstance* self, GMLInstance*)
{
    // Returning before the alarm is set again breaks the chain, so an alarm that fires during the
    // talking state is the last one.
    if (get(self, VariableId::call_state) == kCallTalking) return;
    play_sound(kCallRing);
    qwv2::props::set_alarm(self, 0, kCallRingEvery);
}

void ring_talk_draw(GMLInstance* self, GMLInstance*)
{
    draw_body(self);
    if (!in_call_room() || get(self, VariableId::call_state) != kCallWaiting) return;
    const double phase = get(self, VariableId::marker_phase);
    // The marker swings between 22 and 26 px below the origin. At 4 degrees a draw one full swing
    // takes 90 draws, and the phase moves on even while there is no player.
    if (player_exists())
        draw_marker_sprite(1, get(self, Builtin::x), get(self, Builtin::y) + 24 + gml::lengthdir_x(2, phase), 0);
    set(self, VariableId::marker_phase, phase + 4);
}

void ring_talk_press(GMLInstance* self, GMLInstance*)
{
    if (get(self, VariableId::call_state) != kCallWaiting || !in_call_room()) return;
    if (!qwv2::characters::player_meets(self, MaskTest{1, 1, 0, 8})) return;
    // The pointer is used without a null test, so this relies on player_meets being false when
    // there is no player.
    GMLInstance* player = qwv2::characters::first_player();
    // A player whose control is already taken is left alone, and the call stays in its waiting
    // state for a later press.
    if (get(player, VariableId::has_control) != 1.0) return;
    set(self, VariableId::call_state, kCallTalking);
    set(player, VariableId::has_control, 0.0);
    set(player, VariableId::aim_follows_cursor, 0.0);
    set(player, VariableId::aim_direction, 90.0);
    set(player, Builtin::sprite_index, ToIndex(SpriteId::sprite_3392));
    set(player, Builtin::image_index, 0.0);
    set(player, VariableId::legs_index, 0.0);
    set(player, Builtin::x, get(self, Builtin::x));
    // Cuts off a ring that is still sounding when the call is answered.
    Value ring(kCallRing), ignored;
    gml::sound_stop(ignored.out(), ring.get());
}

// The blocks follow the order of the states, so a change made in one is seen by the next within
// the same step; a last line that closes at once lets the pose go on without delay.
void ring_talk_step(GMLInstance* self, GMLInstance* other)
{
    GMLInstance* player = qwv2::characters::first_player();
    if (player == nullptr) return;
    // The lines advance only while the player still shows the answering pose, since its frame is
    // what times them.
    if (get(self, VariableId::call_state) == kCallTalking &&
        get(player, Builtin::sprite_index) == ToIndex(SpriteId::sprite_3392))
        advance_call_lines(self, other, player);
    if (get(self, VariableId::call_state) == kCallLinesStarted && !line_showing()) {
        const double frame = get(player, Builtin::image_index);
        // The same pose now runs on from frame 4 to 7, and the prop goes back to frame 0 as it
        // passes 6.
        if (frame < 7) {
            set(player, Builtin::image_index, frame + kCallPoseStep);
            if (frame + kCallPoseStep >= 6) set(self, Builtin::image_index, 0.0);
        } else {
            set(self, VariableId::call_state, kCallLeaving);
            set(player, Builtin::sprite_index, ToIndex(SpriteId::sprite_3391));
            set(player, Builtin::image_index, 0.0);
            set(self, VariableId::leave_delay, kCallLeaveDelay);
        }
    }
    if (get(self, VariableId::call_state) != kCallLeaving) return;
    // The count starts in the very step that enters the leaving state, so the exit pose begins
    // moving after 60 steps of stillness.
    if (get(self, VariableId::leave_delay) > 0) {
        set(self, VariableId::leave_delay, get(self, VariableId::leave_delay) - 1);
        return;
    }
    const double frame = get(player, Builtin::image_index);
    // From frame 45 on, the pose stands still and the fade is no longer raised.
    if (frame >= kCallExitEnd) return;
    const double next = frame + kCallPoseStep;
    set(player, Builtin::image_index, next);
    if (next < kCallExitFrame) return;
    // True only on the step that crosses frame 25, as from 24.9 to 25.05, so the exit isn't
    // requested again on the following steps while the pose plays on.
    if (next - kCallPoseStep < kCallExitFrame) request_call_exit();
    if (GMLInstance* controller = first_instance(ObjectId::objGameController))
        set(controller, VariableId::screen_fade, get(controller, VariableId::screen_fade) + kCallFadeBack);
}

void animated_talk_draw(GMLInstance* self, GMLInstance*)
{
    draw_body(self);
    // Any step other than 0 hides the marker, and since talk_step isn't set back after the talk,
    // it stays hidden.
    if (get(self, VariableId::talk_step) != 0.0) return;
    const double phase = get(self, VariableId::marker_phase);
    draw_marker_sprite(1, get(self, Builtin::x), get(self, Builtin::y) + 16 + gml::lengthdir_y(2, phase),
                       get(self, Builtin::image_angle));
    set(self, VariableId::marker_phase, phase + 4);
}

void animated_talk_press(GMLInstance* self, GMLInstance* other)
{
    if (get(self, VariableId::talk_step) != 0.0 || !qwv2::characters::player_meets(self, MaskTest{1, 1, 0, 8})) return;
    start_line(self, other, 0);
    set(self, VariableId::talk_step, 1.0);
    set(self, Builtin::image_index, 1.0);
    GMLInstance* player = qwv2::characters::first_player();
    set(player, VariableId::has_control, 0.0);
    set(player, VariableId::aim_direction,
        gml::point_direction(get(player, Builtin::x), get(player, Builtin::y), get(self, Builtin::x) - 5,
                             get(self, Builtin::y)));
    set(player, Builtin::sprite_index, ToIndex(SpriteId::sprite_1423));
    set(player, Builtin::image_index, 0.0);
    set_global(GlobalSlot::scene_trigger_flag, 1.0);
}

void animated_talk_step(GMLInstance* self, GMLInstance* other)
{
    GMLInstance* player = qwv2::characters::first_player();
    if (player == nullptr) return;
    for (const TalkRoom& room : kAnimatedTalkRooms) {
        if (current_room() != ToIndex(room.room)) continue;
        const double step = get(self, VariableId::talk_step);
        if (step > 0 && step < room.lines) {
            if (get(player, Builtin::image_index) < kHandlingTop)
                set(player, Builtin::image_index, get(player, Builtin::image_index) + kHandlingStep);
            if (!line_showing()) {
                start_line(self, other, step);
                set(self, VariableId::talk_step, step + 1);
            }
        }
        // talk_step is read again because the block above may just have raised it. The sprite test
        // makes the ending run once: giving control back changes the sprite, so later steps stop
        // here.
        if (get(self, VariableId::talk_step) != room.lines || line_showing() ||
            get(player, Builtin::sprite_index) != ToIndex(SpriteId::sprite_1423))
            continue;
        const double frame = get(player, Builtin::image_index);
        // Playing back stops at 0.15 or below, so the frame never goes negative; from frame 3 this
        // takes about 20 steps.
        if (frame > kHandlingStep) {
            set(player, Builtin::image_index, frame - kHandlingStep);
        } else {
            set(self, Builtin::image_index, 0.0);
            set(player, VariableId::has_control, 1.0);
            set(player, Builtin::sprite_index, ToIndex(SpriteId::sprPreviewViper));
        }
    }
}
