/*
 * Directs the swap scene through the controller's state field, from 0 up to 18. Step tests the
 * states in rising order with separate ifs, so a state set in one block can be acted on further
 * down in the same step. The three walk-ups are also steered by the player's image_index, which
 * works as a turn counter between the actors. Two hand-overs replace instances: the first turns
 * actor C into the player walker, the second turns that walker back and makes actor D the new one.
 * No block handles state 9, so the closing dialogues stay idle until the state is 10.
 */
#include "Software/Code/scenes/story_scenes/CharacterSwapScene.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/scenes/story_scenes/PlayerFreeze.h"
#include "Software/Code/kit/sound/SceneMusic.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::player::dialogue_running;

constexpr double kSwapZoneLeft = 352.0;
constexpr double kSwapZoneRight = 400.0;
constexpr double kSwapZoneTop = 128.0;
constexpr double kSwapZoneBottom = 176.0;
constexpr double kSwapWalkUpReach = 32.0;
constexpr double kSwapBackAwayReach = 48.0;
constexpr double kSwapAhead = 8.0;
constexpr double kSwapActorFrames = 5.0;
constexpr double kSwapFrameStep = 0.2;
constexpr double kSwapDoorTurn = 10.0;
constexpr double kSwapMusicStep = 0.0025;
constexpr double kSwapFirstRunDialogue = 9.0;
constexpr double kSwapTrackDialogue = 10.0;
// One past the run's last dialogue: dialogues 9 to 16 are started, and 17 means that 16 was the
// last.
constexpr double kSwapLastRunDialogue = 17.0;
constexpr double kSwapPause = 120.0;
constexpr double kSwapSecondPause = 60.0;
constexpr double kSwapPlayerFrames = 7.0;
constexpr double kSwapContactReach = 64.0;
constexpr double kSwapBlockerStep = 2.0;

double swap_state(GMLInstance* self) { return get(self, VariableId::state); }
void swap_set_state(GMLInstance* self, double state) { set(self, VariableId::state, state); }

// The controller whose state the actors' exit actions move on.
void swap_controller_state(double state)
{
    if (GMLInstance* controller = first_instance(ObjectId::objCharacterSwapScene)) swap_set_state(controller, state);
}

void swap_follow(GMLInstance* self, GMLInstance* target)
{
    if (target != nullptr) qwv2::player::camera_follow(self, get(target, Builtin::x), get(target, Builtin::y));
}
void swap_follow(GMLInstance* self, ObjectId target) { swap_follow(self, first_instance(target)); }

double swap_last_frame(GMLInstance* actor)
{
    // Frames count from 0, so a sprite of 6 frames ends at 5, and one of a single frame is at its
    // end from the start.
    return qwv2::props::sprite_frames(get(actor, Builtin::sprite_index)) - 1.0;
}

// Advances the frame by 0.2 while it is below the last; true when it is not.
bool swap_animate_to_last(GMLInstance* actor)
{
    const double frame = get(actor, Builtin::image_index);
    // The last step may carry the frame a little past the last one, by less than 0.2. From then on
    // the result is true on each call.
    if (frame < swap_last_frame(actor)) {
        set(actor, Builtin::image_index, frame + kSwapFrameStep);
        return false;
    }
    return true;
}

void swap_step_along(GMLInstance* actor, double direction)
{
    set(actor, Builtin::x, get(actor, Builtin::x) + gml::lengthdir_x(1.0, direction));
    set(actor, Builtin::y, get(actor, Builtin::y) + gml::lengthdir_y(1.0, direction));
}

enum class SwapExit { AfterAnimation, AtOnce };
struct SwapWalkUp {
    ObjectId actor;
    // The player's frame at which this actor walks up. On arrival it sets the frame one higher,
    // which ends its own walk-up and opens the next actor's.
    double stage;
    double nextState;
    SwapExit exit;
};
// The stages must run 0, 1, 2 in the order of the controller states 2, 3 and 4. A leaves the
// player at frame 1, where B starts, and B leaves it at 2 for C.
constexpr SwapWalkUp kSwapWalkUpA{ObjectId::objSwapSceneActorA, 0, 3, SwapExit::AfterAnimation};
constexpr SwapWalkUp kSwapWalkUpB{ObjectId::objSwapSceneActorB, 1, 4, SwapExit::AtOnce};
constexpr SwapWalkUp kSwapWalkUpC{ObjectId::objSwapSceneActorC, 2, 5, SwapExit::AfterAnimation};

// The walk-up routine, run for every instance of the actor's object: at its
// stage the actor walks to 32 pixels of the player and animates to frame 5,
// which moves the player's frame on; at another stage it backs away inside
// 48 pixels, and beyond them takes its exit action.
void swap_walk_up(const SwapWalkUp& routine)
{
    GMLInstance* player = qwv2::story::scene_player();
    if (player == nullptr) return;
    with_object(routine.actor, [&routine, player](GMLInstance* actor) {
        const double px = get(player, Builtin::x);
        const double py = get(player, Builtin::y);
        const double x = get(actor, Builtin::x);
        const double y = get(actor, Builtin::y);
        const double distance = gml::point_distance(x, y, px, py);
        // An exact comparison, which holds because the routine only ever writes whole frames to
        // the player. A fraction here would match no stage and send the actors backing away.
        if (get(player, Builtin::image_index) == routine.stage) {
            if (distance > kSwapWalkUpReach) {
                // The actor heads for a point 8 pixels in front of the player, while the 32 pixel
                // limit is measured to the player's own position.
                const double facing = get(player, VariableId::aim_direction);
                const double direction = gml::point_direction(x, y, px + gml::lengthdir_x(kSwapAhead, facing),
                                                              py + gml::lengthdir_y(kSwapAhead, facing));
                set(actor, VariableId::aim_direction, direction);
                set(actor, Builtin::image_angle, direction);
                swap_step_along(actor, direction);
            } else if (get(actor, Builtin::image_index) < kSwapActorFrames) {
                set(actor, Builtin::image_index, get(actor, Builtin::image_index) + kSwapFrameStep);
            } else {
                set(player, Builtin::image_index, routine.stage + 1.0);
            }
            return;
        }
        if (distance < kSwapBackAwayReach) {
            // The way to the player turned round: an actor to the right of the player gets 180 -
            // 180 = 0 and moves right. Only aim_direction takes this value; image_angle is left
            // alone, so the actor still faces the player as it retreats.
            const double direction = gml::point_direction(x, y, px, py) - 180.0;
            set(actor, VariableId::aim_direction, direction);
            swap_step_along(actor, direction);
            // The result is not needed here: the exit is taken only beyond 48 pixels, where the
            // frame is tested again.
            swap_animate_to_last(actor);
            return;
        }
        // B hands over as soon as it is far enough, with its animation perhaps unfinished; A and C
        // must reach their last frame first. A's exit sets state 3, B's 4 and C's 5.
        if (routine.exit == SwapExit::AtOnce || swap_animate_to_last(actor)) swap_controller_state(routine.nextState);
    });
}

// Actor B's animation, which goes on after it handed over.
void swap_animate_b()
{
    // Called in states 4 and 5, when B's own walk-up no longer runs. At the last frame it changes
    // nothing, so calling it on each step does no harm.
    with_object(ObjectId::objSwapSceneActorB, [](GMLInstance* actor) { swap_animate_to_last(actor); });
}

void swap_turn_door_pushers()
{
    GMLInstance* player = qwv2::story::scene_player();
    if (player == nullptr) return;
    const double facing = get(player, VariableId::aim_direction);
    // GameMaker's y grows downwards, so a facing of 45 points up and right: a player at (376, 152)
    // gives a target near (381.7, 146.3).
    const double tx = get(player, Builtin::x) + gml::lengthdir_x(kSwapAhead, facing);
    const double ty = get(player, Builtin::y) + gml::lengthdir_y(kSwapAhead, facing);
    with_object(ObjectId::objDoorPusher, [tx, ty](GMLInstance* pusher) {
        const double toward = gml::point_direction(get(pusher, Builtin::x), get(pusher, Builtin::y), tx, ty);
        set(pusher, Builtin::image_angle, angle_turn_towards(get(pusher, Builtin::image_angle), toward, kSwapDoorTurn));
    });
}

// Every instance of `from` is replaced by a new `to` at its position (whose
// create runs at once), given its fields by `fill`, and destroyed.
template <class Fill>
void swap_replace(ObjectId from, ObjectId to, Fill fill)
{
    with_object(from, [to, &fill](GMLInstance* old) {
        // The old instance is destroyed last because fill still reads its fields. It goes even
        // when no new instance can be found, in which case fill is skipped.
        const double made = create(get(old, Builtin::x), get(old, Builtin::y), to);
        set(old, VariableId::spawned, made);
        if (GMLInstance* fresh = instance_of(made)) fill(old, fresh);
        gml::instance_destroy(old);
    });
}

void swap_first_hand_over()
{
    swap_replace(ObjectId::objAkimboPlayer, ObjectId::objSwapSceneFigure, [](GMLInstance* old, GMLInstance* fresh) {
        // Moves the new figure left, direction 180, until it touches something solid or has gone
        // 64 pixels.
        Value direction(180.0), reach(kSwapContactReach), ignored;
        gml::move_contact_solid(ignored.out(), fresh, fresh, direction, reach);
        set(fresh, Builtin::image_angle, get(old, VariableId::aim_direction));
    });
    // The angle comes from image_angle because actor C's aim_direction was turned away from the
    // player when it backed off. Aim and control are switched off, so the new walker starts
    // without either.
    swap_replace(ObjectId::objSwapSceneActorC, ObjectId::objPlayerWalker, [](GMLInstance* old, GMLInstance* fresh) {
        set(fresh, Builtin::sprite_index, ToIndex(SpriteId::sprite_2759));
        set(fresh, VariableId::aim_direction, get(old, Builtin::image_angle));
        set(fresh, VariableId::aim_enabled, 0.0);
        set(fresh, VariableId::control_enabled, 0.0);
    });
}

void swap_second_hand_over()
{
    // This replacement must come first. With actor D's walker made before it, this pass would find
    // that one too and turn it into actor C.
    swap_replace(ObjectId::objPlayerWalker, ObjectId::objSwapSceneActorC, [](GMLInstance* old, GMLInstance* fresh) {
        set(fresh, Builtin::sprite_index, ToIndex(SpriteId::sprite_2758));
        set(fresh, Builtin::image_angle, get(old, VariableId::aim_direction));
    });
    swap_replace(ObjectId::objSwapSceneActorD, ObjectId::objPlayerWalker, [](GMLInstance*, GMLInstance* fresh) {
        set(fresh, Builtin::sprite_index, ToIndex(SpriteId::sprite_468));
        set(fresh, VariableId::aim_direction, 270.0);
        // Off the sight blockers it was made on, 2 pixels at a time (no
        // further than the room's foot, so that a blocker reaching past it
        // cannot hold the step).
        const double foot = gml::value_number(&gml::room_height_global()) + kSwapBlockerStep;
        // The place is tested again after each move. In a room 480 high the foot is 482, so the
        // last move starts at 482 at the latest and the loop ends by 484.
        while (get(fresh, Builtin::y) <= foot &&
               place_meeting_at(fresh, get(fresh, Builtin::x), get(fresh, Builtin::y), ObjectId::objSightBlocker))
            set(fresh, Builtin::y, get(fresh, Builtin::y) + kSwapBlockerStep);
    });
}

// Actor D's frame grows by 0.2 up to the frame; true once it is there
// (false, and nothing, without actor D).
bool swap_animate_d_to(double frame)
{
    GMLInstance* actor = first_instance(ObjectId::objSwapSceneActorD);
    // Without actor D the callers never see true, so the scene stays in the state that waits for
    // the frame.
    if (actor == nullptr) return false;
    const double at = get(actor, Builtin::image_index);
    if (at < frame) {
        set(actor, Builtin::image_index, at + kSwapFrameStep);
        return false;
    }
    return true;
}

void swap_dialogue_run_camera(GMLInstance* self, double next)
{
    // next is the dialogue to come, so the one now running is next - 1: the camera is on actor A
    // during dialogue 12 and on actor B during 14. For 16 nothing matches and no follow call is
    // made.
    if (next == 10.0 || next == 11.0 || next == 12.0 || next == 14.0) swap_follow(self, qwv2::story::scene_player());
    else if (next == 13.0) swap_follow(self, ObjectId::objSwapSceneActorA);
    else if (next == 15.0) swap_follow(self, ObjectId::objSwapSceneActorB);
}

void swap_dialogue_run(GMLInstance* self)
{
    swap_animate_b();
    const double next = get(self, VariableId::next_dialogue);
    // The level is passed on before it is lowered, so the first call gets the full 1.0. Once
    // dialogue 9 has started, next_dialogue is 10 and this part is skipped.
    if (next < kSwapTrackDialogue) {
        const double volume = get(self, VariableId::music_level);
        qwv2::story::music_level(self, volume);
        if (volume > 0.0) set(self, VariableId::music_level, volume - kSwapMusicStep);
    }
    if (next < kSwapLastRunDialogue) {
        if (dialogue_running()) {
            swap_dialogue_run_camera(self, next);
            return;
        }
        qwv2::player::start_dialogue(self, next);
        // Dialogue 10 brings the new track. The test uses the number just started, before
        // next_dialogue is raised below.
        if (next == kSwapTrackDialogue) {
            play_sound(ToIndex(SoundId::sound_7));
            qwv2::story::change_track(self, "\\Screenglow.mp3");
        }
        set(self, VariableId::next_dialogue, next + 1.0);
        return;
    }
    // next is 17 here and dialogue 16 may still be running, with the camera on actor C. State 6
    // begins only after it ends.
    if (dialogue_running()) {
        if (next == kSwapLastRunDialogue) swap_follow(self, ObjectId::objSwapSceneActorC);
        return;
    }
    swap_set_state(self, 6);
    qwv2::props::set_alarm(self, 0, 1);
    set(self, VariableId::wait_steps, kSwapPause);
}

void swap_pause_and_flash(GMLInstance* self)
{
    // The camera is sent to the prop on each step of the pause, 120 steps in all, and once more in
    // the step of the flash.
    swap_follow(self, ObjectId::objSceneTriggerProp);
    const double delay = get(self, VariableId::wait_steps);
    if (delay > 0.0) {
        set(self, VariableId::wait_steps, delay - 1.0);
        return;
    }
    // The flash, the new sprites and the first hand-over fall in one step, so the instances change
    // under the flash. A missing controller or actor loses only its own part.
    if (GMLInstance* controller = qwv2::progress::level_controller()) set(controller, VariableId::screen_flash, 1.0);
    if (GMLInstance* b = first_instance(ObjectId::objSwapSceneActorB))
        set(b, Builtin::sprite_index, ToIndex(SpriteId::sprite_293));
    if (GMLInstance* a = first_instance(ObjectId::objSwapSceneActorA))
        set(a, Builtin::sprite_index, ToIndex(SpriteId::sprPreviewCrew));
    swap_first_hand_over();
    swap_set_state(self, 7);
}

void swap_closing(GMLInstance* self)
{
    GMLInstance* player = qwv2::story::scene_player();
    swap_follow(self, player);
    // Without a player the state stays 7 and is tried again in the next step.
    if (player != nullptr) {
        const double frame = get(player, Builtin::image_index);
        // From frame 0 this takes about 35 steps of 0.2. The sprite changes only after that,
        // together with the start of dialogue 1.
        if (frame < kSwapPlayerFrames) {
            set(player, Builtin::image_index, frame + kSwapFrameStep);
        } else {
            set(player, Builtin::sprite_index, ToIndex(SpriteId::sprite_2758));
            qwv2::player::start_dialogue(self, 1);
            swap_set_state(self, 8);
        }
    }
}

// One of the dialogue states 12 to 14: the camera on its actor, the next
// dialogue once none runs.
struct SwapTalk {
    double state;
    // Followed while the previous dialogue is still running, not during the one this entry starts:
    // state 12 shows actor B during dialogue 3, then starts dialogue 4.
    ObjectId speaker;
    double dialogue;
};
constexpr SwapTalk kSwapTalks[] = {
    {12, ObjectId::objSwapSceneActorB, 4},
    {13, ObjectId::objSwapSceneActorD, 5},
    {14, ObjectId::objSwapSceneActorA, 6},
};

void swap_last_dialogues(GMLInstance* self)
{
    // The wait counts only while no dialogue runs. wait_steps still holds what the end of state 8
    // gave it, 60 steps.
    if (swap_state(self) == 10.0 && !dialogue_running()) {
        swap_follow(self, ObjectId::objSwapSceneActorD);
        const double delay = get(self, VariableId::wait_steps);
        if (delay > 0.0) set(self, VariableId::wait_steps, delay - 1.0);
        else swap_set_state(self, 11);
    }
    // Actor D's animation goes on in three stretches and rests in between: up to 44 here, to 47
    // before dialogue 7 and to 54 before dialogue 8.
    if (swap_state(self) == 11.0 && swap_animate_d_to(44.0)) {
        qwv2::player::start_dialogue(self, 3);
        swap_set_state(self, 12);
    }
    // One block for the three states: the state it finds is the one acted on.
    for (const SwapTalk& talk : kSwapTalks) {
        if (swap_state(self) != talk.state) continue;
        swap_follow(self, talk.speaker);
        if (!dialogue_running()) {
            qwv2::player::start_dialogue(self, talk.dialogue);
            swap_set_state(self, talk.state + 1.0);
        }
        // Without this the next entry would match the state just set, and one step could move the
        // camera on and start two dialogues.
        break;
    }
    if (swap_state(self) == 15.0) {
        swap_follow(self, ObjectId::objSwapSceneActorD);
        // The order of the two tests matters: actor D's frames move only once the dialogue is
        // over, as && skips the call while one runs.
        if (!dialogue_running() && swap_animate_d_to(47.0)) {
            qwv2::story::stop_sound(SoundId::sound_108);
            set(self, VariableId::sound_repeat, 0.0);
            qwv2::player::start_dialogue(self, 7);
            swap_set_state(self, 16);
        }
    }
    if (swap_state(self) == 16.0) {
        swap_follow(self, ObjectId::objSwapSceneActorD);
        if (!dialogue_running() && swap_animate_d_to(54.0)) {
            qwv2::player::start_dialogue(self, 8);
            swap_set_state(self, 17);
        }
    }
    // Follows in the same step as the start of dialogue 8, since state 17 was set just above.
    // State 18 has no block, so the hand-over and level_cleared are done once.
    if (swap_state(self) == 17.0) {
        swap_second_hand_over();
        set_global(GlobalSlot::level_cleared, 1.0);
        swap_set_state(self, 18);
    }
}

}  // namespace

void objCharacterSwapScene_Create(GMLInstance* self, GMLInstance*)
{
    swap_set_state(self, 0);
    set(self, VariableId::next_dialogue, kSwapFirstRunDialogue);
    set(self, VariableId::music_level, 1.0);
    set(self, VariableId::sound_repeat, 1.0);
}

void objCharacterSwapScene_RoomStart(GMLInstance* self, GMLInstance*)
{
    // The loop begins only if a room starts while the scene is in state 8. It is stopped at the
    // end of state 15, just before dialogue 7.
    if (swap_state(self) == 8.0) qwv2::story::loop_sound(SoundId::sound_108);
}

void objCharacterSwapScene_Step(GMLInstance* self, GMLInstance*)
{
    // The scene waits until no pickup is left in the room.
    if (swap_state(self) == 0.0 && !exists(ObjectId::objSpritePickup)) swap_set_state(self, 1);
    if (swap_state(self) == 1.0) {
        GMLInstance* player = qwv2::story::scene_player();
        if (player != nullptr) {
            const double x = get(player, Builtin::x);
            const double y = get(player, Builtin::y);
            // A square of 48 by 48 pixels with its edges left out: a player at x 352 exactly does
            // not start the scene.
            if (x > kSwapZoneLeft && x < kSwapZoneRight && y > kSwapZoneTop && y < kSwapZoneBottom) {
                qwv2::player::start_dialogue(self, 0);
                swap_set_state(self, 2);
                qwv2::story::freeze_player_facing(45.0);
            }
        }
    }
    if (swap_state(self) == 2.0) {
        // The same state covers both halves: the pushers turn while dialogue 0 runs, and actor A
        // sets out when it has ended.
        if (dialogue_running()) swap_turn_door_pushers();
        else swap_walk_up(kSwapWalkUpA);
    }
    if (swap_state(self) == 3.0 && !dialogue_running()) swap_walk_up(kSwapWalkUpB);
    if (swap_state(self) == 4.0) {
        // Runs before the dialogue test, so actor B finishes its animation even while a dialogue
        // holds back actor C.
        swap_animate_b();
        if (!dialogue_running()) swap_walk_up(kSwapWalkUpC);
    }
    if (swap_state(self) == 5.0) swap_dialogue_run(self);
    if (swap_state(self) == 6.0) swap_pause_and_flash(self);
    if (swap_state(self) == 7.0) swap_closing(self);
    if (swap_state(self) == 8.0) {
        swap_follow(self, qwv2::story::scene_player());
        if (!dialogue_running()) {
            // The player is given back once dialogue 1 is over. The 60 steps set below are not
            // used up until state 10.
            qwv2::story::release_player();
            swap_set_state(self, 9);
            set(self, VariableId::wait_steps, kSwapSecondPause);
        }
    }
    swap_last_dialogues(self);
}
