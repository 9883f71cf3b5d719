/*
 * Plays a scripted scene as one state machine: scene_state counts from 0 to 16, and each of
 * several functions handles a run of neighbouring states. Step calls them in ascending order, so a
 * state set by one can be acted on by a later test in the same step. Position, angle and frames
 * are moved by hand, a little per step, and the current sprite serves as a second marker of how
 * far a state has got. From state 4 on, dialogue parts set the pace, as the next one starts only
 * after the running one ends. The last state asks the level controller for the room change.
 */
#include "Software/Code/scenes/story_scenes/SceneVisitor.h"

#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/draw/SceneActorDraw.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/ObjectVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kVisitorStartWait = 120;
constexpr double kVisitorBeyondRight = 32;
constexpr double kVisitorOffLeft = -32;
constexpr double kVisitorWalking = ToIndex(SpriteId::sprite_1662);
constexpr double kVisitorGesture = ToIndex(SpriteId::sprite_1659);
constexpr double kVisitorPoseA = ToIndex(SpriteId::sprite_1658);
constexpr double kVisitorPoseB = ToIndex(SpriteId::sprite_1660);
constexpr double kVisitorPoseC = ToIndex(SpriteId::sprite_1661);
constexpr double kVisitorPoseAOverlay = ToIndex(SpriteId::sprite_1663);
constexpr double kVisitorPoseCOverlay = ToIndex(SpriteId::sprite_1672);
constexpr double kVisitorLegs = ToIndex(SpriteId::sprite_541);
constexpr double kVisitorLoopTop = 4.25;
constexpr double kVisitorLoopStart = 3;
constexpr double kVisitorGestureEnd = 6;
constexpr double kVisitorPoseEnd = 3.2;
constexpr double kVisitorLoops = 8;
constexpr double kVisitorFrameStep = 0.1;
constexpr double kVisitorLegsStep = 0.2;
constexpr double kVisitorTurnStep = 10;
constexpr double kVisitorListenerStop = 24;
constexpr double kVisitorListenerClimb = 56;
constexpr double kVisitorWaypointStop = 16;
constexpr double kVisitorListenerLastFrame = 2;
constexpr double kVisitorFadeSlowdown = 12.5;
constexpr double kVisitorExitRoom = ToIndex(RoomId::room_5);
constexpr double kVisitorNextRoom = ToIndex(RoomId::room_122);
constexpr double kVisitorNextRoomTurned = ToIndex(RoomId::room_352);
constexpr const char* kVisitorTrack = "\\Dash.mp3";

double v_get(GMLInstance* self, Builtin b) { return get(self, b); }
void v_add(GMLInstance* self, Builtin b, double amount) { set(self, b, get(self, b) + amount); }
double v_state(GMLInstance* self) { return get(self, VariableId::scene_state); }
void v_to(GMLInstance* self, double state) { set(self, VariableId::scene_state, state); }
bool v_talking() { return qwv2::player::dialogue_running(); }

// Body and legs keep separate frame counters, the legs running twice as fast. legs_frame advances
// only here, so the legs hold still whenever the visitor isn't walking.
void visitor_walk_step(GMLInstance* self)
{
    v_add(self, Builtin::image_index, kVisitorFrameStep);
    set(self, VariableId::legs_frame, get(self, VariableId::legs_frame) + kVisitorLegsStep);
}

void visitor_talk_loop(GMLInstance* self)
{
    if (v_get(self, Builtin::image_index) < kVisitorLoopTop) v_add(self, Builtin::image_index, kVisitorFrameStep);
    else set(self, Builtin::image_index, kVisitorLoopStart);
}

void visitor_turn(GMLInstance* self, double target)
{
    set(self, Builtin::image_angle, angle_turn_towards(v_get(self, Builtin::image_angle), target, kVisitorTurnStep));
}

// The frame returns to 0 together with the sprite because callers compare image_index with an end
// frame right after the change; a frame kept from the old sprite could end the new pose early.
void visitor_pose(GMLInstance* self, double sprite)
{
    set(self, Builtin::sprite_index, sprite);
    set(self, Builtin::image_index, 0);
}

void visitor_flash_with_sound()
{
    // The overlay is optional but the sound is not: one of three is picked at random on each call.
    if (GMLInstance* overlay = first_instance(ObjectId::objMaroonBackdrop)) set(overlay, VariableId::screen_flash, 1);
    Value a(ToIndex(SoundId::sound_79)), b(ToIndex(SoundId::sound_80)), c(ToIndex(SoundId::sound_81)), picked;
    gml::choose_3(picked.out(), a, b, c);
    play_sound(static_cast<int32_t>(picked.Number()));
}

// Starting the part and moving the state on happen in one call, so a part starts once. The next
// state is tested later in the same step, and it waits only if the new part already counts as
// running by then.
void visitor_next_dialogue(GMLInstance* self, double dialogue, double next)
{
    if (v_talking()) return;
    qwv2::player::start_dialogue(self, dialogue);
    v_to(self, next);
}

// State 0: in to the waypoint. State 1: the gesture there.
void visitor_approach(GMLInstance* self)
{
    GMLInstance* waypoint = first_instance(ObjectId::objVisitorWaypoint);
    if (v_state(self) == 0) {
        // Walks left one pixel a step until x is no more than 16 beyond the waypoint: with the
        // waypoint at x 300, the walk ends at 316.
        if (waypoint != nullptr && v_get(self, Builtin::x) > get(waypoint, Builtin::x) + kVisitorWaypointStop) {
            v_add(self, Builtin::x, -1);
            visitor_walk_step(self);
        } else {
            v_to(self, 1);
        }
    }
    // The state is read again instead of using an else, so the gesture begins in the same step
    // that ends the walk.
    if (v_state(self) != 1) return;
    if (waypoint != nullptr)
        visitor_turn(self, gml::point_direction(v_get(self, Builtin::x), v_get(self, Builtin::y),
                                                get(waypoint, Builtin::x), get(waypoint, Builtin::y)));
    // Holds just once, since the pose change replaces the sprite tested here; later steps keep the
    // frame they have reached.
    if (v_get(self, Builtin::sprite_index) == kVisitorWalking) visitor_pose(self, kVisitorGesture);
    if (v_get(self, Builtin::image_index) < kVisitorLoopTop) {
        v_add(self, Builtin::image_index, kVisitorFrameStep);
    } else {
        set(self, VariableId::loop_count, get(self, VariableId::loop_count) + 1);
        set(self, Builtin::image_index, kVisitorLoopStart);
    }
    // The first pass climbs from frame 0, later ones from frame 3, and the count rises at each
    // wrap. With a limit of 8, the ninth wrap ends the state.
    if (get(self, VariableId::loop_count) > kVisitorLoops) {
        set(self, VariableId::loop_count, 0);
        v_to(self, 2);
    }
}

// State 2: the gesture's end, then up to the listener. State 3: the turn.
// A room without a listener (or, above, without a waypoint) counts as one
// already reached.
void visitor_to_listener(GMLInstance* self, GMLInstance* listener)
{
    if (v_state(self) == 2) {
        // The gesture arrives here at frame 3, where the last wrap left it, and plays on to 6. The
        // walk below is held back until the walking sprite has replaced it.
        if (v_get(self, Builtin::sprite_index) == kVisitorGesture) {
            if (v_get(self, Builtin::image_index) < kVisitorGestureEnd) {
                v_add(self, Builtin::image_index, kVisitorFrameStep);
            } else {
                set(self, Builtin::image_index, 0);
                set(self, Builtin::sprite_index, kVisitorWalking);
            }
        } else if (listener != nullptr && v_get(self, Builtin::x) > get(listener, Builtin::x) + kVisitorListenerStop) {
            v_add(self, Builtin::x, -1);
            // Tested after the move. With the listener at x 100 and whole positions, the walk ends
            // at 124 and climbs on each step from 155 on, so it covers 32 pixels left and 32 up; y
            // grows downwards.
            if (v_get(self, Builtin::x) < get(listener, Builtin::x) + kVisitorListenerClimb) {
                v_add(self, Builtin::y, -1);
                // 135 degrees points up and left, and 180 straight left, matching the two ways of
                // moving.
                visitor_turn(self, 135);
            } else {
                visitor_turn(self, 180);
            }
            visitor_walk_step(self);
        } else {
            v_to(self, 3);
        }
    }
    if (v_state(self) != 3) return;
    if (listener != nullptr)
        visitor_turn(self, gml::point_direction(v_get(self, Builtin::x), v_get(self, Builtin::y),
                                                get(listener, Builtin::x), get(listener, Builtin::y)));
    // Resets only a visitor still in the walking sprite, so the gesture runs once from frame 0 to
    // the top of the loop, and state 4 then takes over.
    if (v_get(self, Builtin::sprite_index) == kVisitorWalking) {
        visitor_pose(self, kVisitorGesture);
        set(self, VariableId::legs_frame, 0);
    }
    if (v_get(self, Builtin::image_index) < kVisitorLoopTop) v_add(self, Builtin::image_index, kVisitorFrameStep);
    else v_to(self, 4);
}

// States 4 to 8: dialogue parts 0 to 4 with the poses between them.
void visitor_first_talks(GMLInstance* self, GMLInstance* listener)
{
    if (v_state(self) == 4) {
        // State 3 hands over a frame at or above the loop's top, so the first call here wraps it
        // to 3.
        visitor_talk_loop(self);
        visitor_next_dialogue(self, 0, 5);
    }
    if (v_state(self) == 5) {
        if (v_talking()) {
            visitor_talk_loop(self);
        } else if (v_get(self, Builtin::image_index) < kVisitorGestureEnd &&
                   v_get(self, Builtin::sprite_index) == kVisitorGesture) {
            v_add(self, Builtin::image_index, kVisitorFrameStep);
        } else {
            // Reached on the step that finds the gesture finished, and again on later steps with
            // the walking sprite. That sprite's frame of 0 would pass the limit test above, which
            // is why the sprite is tested there too.
            if (v_get(self, Builtin::sprite_index) == kVisitorGesture) visitor_pose(self, kVisitorWalking);
            // The listener's frames are advanced from here, and dialogue 1 is held back until they
            // reach 2.
            if (listener != nullptr && get(listener, Builtin::image_index) < kVisitorListenerLastFrame) {
                v_add(listener, Builtin::image_index, kVisitorFrameStep);
            } else {
                qwv2::player::start_dialogue(self, 1);
                v_to(self, 6);
            }
        }
    }
    if (v_state(self) == 6 && !v_talking()) {
        // The walking sprite marks the first step after dialogue 1, so pose, flash and sound
        // happen once before the frames play to 3.2.
        if (v_get(self, Builtin::sprite_index) == kVisitorWalking) {
            visitor_pose(self, kVisitorPoseA);
            visitor_flash_with_sound();
        }
        if (v_get(self, Builtin::image_index) < kVisitorPoseEnd) {
            v_add(self, Builtin::image_index, kVisitorFrameStep);
        } else {
            visitor_pose(self, kVisitorPoseB);
            v_to(self, 7);
            // State 5 left the listener at frame 2 or above; it goes back to 1 as dialogue 2
            // starts.
            if (listener != nullptr) set(listener, Builtin::image_index, 1);
            qwv2::player::start_dialogue(self, 2);
        }
    }
    if (v_state(self) == 7) visitor_next_dialogue(self, 3, 8);
    if (v_state(self) == 8 && !v_talking()) {
        // Pose B marks the first step after dialogue 3. Pose C then plays to its end and keeps
        // that frame through states 9 to 11, where nothing changes image_index.
        if (v_get(self, Builtin::sprite_index) == kVisitorPoseB) visitor_pose(self, kVisitorPoseC);
        if (v_get(self, Builtin::image_index) < kVisitorPoseEnd) {
            v_add(self, Builtin::image_index, kVisitorFrameStep);
        } else {
            qwv2::player::start_dialogue(self, 4);
            v_to(self, 9);
        }
    }
}

// States 9 to 14: dialogue parts 5 to 10, the pose played back and the
// level controller's flash.
void visitor_last_talks(GMLInstance* self)
{
    if (v_state(self) == 9) visitor_next_dialogue(self, 5, 10);
    if (v_state(self) == 10) visitor_next_dialogue(self, 6, 11);
    if (v_state(self) == 11) visitor_next_dialogue(self, 7, 12);
    if (v_state(self) == 12 && !v_talking()) {
        if (v_get(self, Builtin::sprite_index) == kVisitorPoseC) {
            // Runs pose C backwards from the frame state 8 left. The change to pose B at the end
            // makes the next step take the other branch and start dialogue 8.
            if (v_get(self, Builtin::image_index) > 0) {
                v_add(self, Builtin::image_index, -kVisitorFrameStep);
            } else {
                visitor_flash_with_sound();
                visitor_pose(self, kVisitorPoseB);
            }
        } else {
            qwv2::player::start_dialogue(self, 8);
            v_to(self, 13);
        }
    }
    if (v_state(self) == 13) visitor_next_dialogue(self, 9, 14);
    // State 12 leaves pose B in place and state 13 doesn't touch it, so the sprite test holds as
    // soon as dialogue 9 ends.
    if (v_state(self) == 14 && !v_talking() && v_get(self, Builtin::sprite_index) == kVisitorPoseB) {
        if (GMLInstance* controller = qwv2::progress::level_controller())
            set(controller, object_variables::objGameController::flash_level, 1);
        visitor_pose(self, kVisitorWalking);
        qwv2::player::start_dialogue(self, 10);
        v_to(self, 15);
    }
}

// Called on every step once the visitor is past the left edge, because state 16 is not left again.
// The constants are just written anew, but fade_angle grows by 12.5 a call: from 0 it stands at 25
// after two.
void visitor_leave_request()
{
    GMLInstance* controller = qwv2::progress::level_controller();
    if (controller != nullptr) {
        set(controller, VariableId::room_change_direct, 1);
        set(controller, VariableId::music_fade_on_exit, 1);
        gml::value_set_string(slot(controller, VariableId::room_change_track),
                              TxString(qwv2::progress::track_path(kVisitorTrack).c_str()));
        set(controller, VariableId::room_change_target, kVisitorExitRoom);
    }
    // Set even when there is no controller; a view_turn_mode above 0 chooses room 352, anything
    // else room 122.
    set_global(GlobalSlot::next_scene_room,
               global_number(GlobalSlot::view_turn_mode) > 0 ? kVisitorNextRoomTurned : kVisitorNextRoom);
    if (controller != nullptr) {
        set(controller, VariableId::fade_mode, 1);
        set(controller, VariableId::fade_angle, get(controller, VariableId::fade_angle) + kVisitorFadeSlowdown);
    }
}

// State 15: back down to the starting height. State 16: off the left edge.
void visitor_leave(GMLInstance* self)
{
    if (v_state(self) == 15 && !v_talking()) {
        // The visitor walks down only once the angle has reached 270, which points down the
        // screen. The height stored by Create is the limit, so this takes back the climb of state
        // 2.
        if (v_get(self, Builtin::image_angle) < 270) {
            visitor_turn(self, 270);
        } else if (v_get(self, Builtin::y) < get(self, VariableId::home_y)) {
            v_add(self, Builtin::y, 1);
            visitor_walk_step(self);
        } else {
            v_to(self, 16);
        }
    }
    if (v_state(self) != 16) return;
    // The turn back to 180 must finish before the walk left begins, hence the early return.
    if (v_get(self, Builtin::image_angle) > 180) {
        visitor_turn(self, 180);
        return;
    }
    if (v_get(self, Builtin::x) > kVisitorOffLeft) {
        v_add(self, Builtin::x, -1);
        visitor_walk_step(self);
        return;
    }
    visitor_leave_request();
}

}  // namespace

// image_speed 0 keeps the engine from advancing frames, since this code adds to image_index
// itself. home_y has to be stored before any step moves y, as state 15 walks back to it.
void objSceneVisitor_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::x, gml::value_number(&gml::room_width_global()) + kVisitorBeyondRight);
    set(self, Builtin::image_speed, 0);
    set(self, Builtin::image_angle, 180);
    v_to(self, 0);
    set(self, VariableId::loop_count, 0);
    set(self, VariableId::legs_frame, 0);
    set(self, VariableId::home_y, v_get(self, Builtin::y));
    set(self, VariableId::timer, kVisitorStartWait);
}

void objSceneVisitor_Step(GMLInstance* self, GMLInstance*)
{
    // Each of the first 120 steps only lowers the timer, so the scene makes its first move in step
    // 121.
    if (get(self, VariableId::timer) > 0) {
        set(self, VariableId::timer, get(self, VariableId::timer) - 1);
        return;
    }
    // Looked up anew each step instead of being stored, so a listener that appears or goes between
    // steps is noticed.
    GMLInstance* listener = first_instance(ObjectId::objCameraPinnedSceneDouble);
    visitor_approach(self);
    visitor_to_listener(self, listener);
    visitor_first_talks(self, listener);
    visitor_last_talks(self);
    visitor_leave(self);
}

void objSceneVisitor_Draw(GMLInstance* self, GMLInstance*)
{
    using qwv2::story::ActorDrawPass;
    set(self, VariableId::legs_sprite, kVisitorLegs);
    qwv2::story::draw_legs_under_body(self, kVisitorLegs, get(self, VariableId::legs_frame));
    const double sprite = v_get(self, Builtin::sprite_index);
    const double frame = v_get(self, Builtin::image_index);
    // The overlay takes the body's frame, so the two stay together while a pose plays forwards or,
    // for pose C, backwards. Drawn last, it lies over legs and body.
    if (sprite == kVisitorPoseA) qwv2::story::draw_actor_sprite(self, kVisitorPoseAOverlay, frame, ActorDrawPass::Own);
    if (sprite == kVisitorPoseC) qwv2::story::draw_actor_sprite(self, kVisitorPoseCOverlay, frame, ActorDrawPass::Own);
}
