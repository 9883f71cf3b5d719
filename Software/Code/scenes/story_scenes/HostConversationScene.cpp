/*
 * Drives a scripted conversation from one counter, talk_index, held by the host instance. Values 0
 * to 6 start the dialogue of that number and add one, so the counter reads one more than the
 * dialogue that is up; from 7 on it leads through the host's walk, the door action, the player
 * actor rising, the last dialogue and the hand-over. Step calls one function per block and each
 * tests the counter itself, so a block that moves it on lets a later one begin in the same step.
 * The partner runs beside this on its own state variable, released by partner_cue.
 */
#include "Software/Code/scenes/story_scenes/HostConversationScene.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/state/music/HudMusic.h"
#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "Software/Code/state/music/MusicNatives.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/sound/SceneMusic.h"
#include "Software/Code/scenes/story_scenes/SceneSupport.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/SoundBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr ObjectId kHostPlayerActor = ObjectId::object_944;
constexpr ObjectId kHostFramedProp = ObjectId::object_945;
constexpr ObjectId kHostDoor = ObjectId::objSwingDoorAKind946;
constexpr ObjectId kHostSlidingProp = ObjectId::object_947;
constexpr ObjectId kHostPartner = ObjectId::objEnemyBreakInProp;
constexpr ObjectId kHostDroppedProp = ObjectId::objFlungPiece;

constexpr double kHostLoopSpeed = 0.2;
constexpr double kHostBellSteps = 300.0;
// Stage 10 is also where host_last_dialogue stops the sound, so the alarm must not start it again
// from there on.
constexpr double kHostBellUntilTalk = 10.0;
// Step starts dialogues 0 to 6; dialogue 7 is left to host_last_dialogue, which has the actor
// start it.
constexpr double kHostDialogues = 7.0;
constexpr double kHostTurnStep = 10.0;
constexpr double kHostFrameStep = 0.15;
constexpr double kHostDoorGap = 11.0;

double host_talk(GMLInstance* self) { return get(self, VariableId::talk_index); }
void host_set_talk(GMLInstance* self, double stage) { set(self, VariableId::talk_index, stage); }
bool host_sprite_is(GMLInstance* instance, SpriteId sprite)
{
    return get(instance, Builtin::sprite_index) == ToIndex(sprite);
}
void host_sprite(GMLInstance* instance, SpriteId sprite, double frame)
{
    set(instance, Builtin::sprite_index, ToIndex(sprite));
    set(instance, Builtin::image_index, frame);
}
void host_frame_of_first(ObjectId object, double frame)
{
    if (GMLInstance* instance = first_instance(object)) set(instance, Builtin::image_index, frame);
}
void host_motion(GMLInstance* instance, double speed, double direction, double friction)
{
    const double id = get(instance, Builtin::id);
    set_direction(id, direction);
    set_speed(id, speed);
    qwv2::props::set_friction(instance, friction);
}

// Block 2: during dialogue 2, the action starts past its fifth line.
void host_mid_dialogue_action(GMLInstance* self)
{
    if (host_talk(self) != 3.0) return;
    GMLInstance* dialogue = first_instance(ObjectId::objDialogueController);
    // The test for sprite 1603 below keeps the action from starting over in each step: the sprite
    // is 1604 once it runs and 1336 after it.
    if (dialogue == nullptr) host_sprite(self, SpriteId::sprite_1604, 0.0);
    else if (get(dialogue, VariableId::line_index) > 4.0 && host_sprite_is(self, SpriteId::sprite_1603))
        host_sprite(self, SpriteId::sprite_1604, 0.0);
}

// Block 3: the action of sprite 1604, dropping the small prop.
void host_drop_action(GMLInstance* self)
{
    if (!host_sprite_is(self, SpriteId::sprite_1604)) return;
    // A false result is taken as the end of the frames. Going back to frame 0 here also keeps the
    // drop test below from passing in that step.
    if (!qwv2::story::play_frames_to(self, kHostFrameStep, 6.0)) {
        set(self, Builtin::image_angle, 270.0);
        host_sprite(self, SpriteId::sprite_1336, 0.0);
    }
    // The frame stays above 2.25 for many steps, so the exists test is what holds the drop to one
    // prop at a time.
    if (!(get(self, Builtin::image_index) > 2.25) || exists(kHostDroppedProp)) return;
    const double made = create(get(self, Builtin::x) - 9.0, get(self, Builtin::y) + 7.0, kHostDroppedProp);
    set(self, VariableId::created_instance, made);
    if (GMLInstance* prop = instance_of(made)) {
        qwv2::props::set_depth(prop, 0.0);
        // Friction takes 0.05 off the speed of 1 in each step, so the prop comes to rest after
        // about 20 steps.
        host_motion(prop, 1.0, 240.0, 0.05);
        set(prop, Builtin::image_index, 1.0);
    }
}

// Blocks 4 and 5: who animates while a dialogue is up.
void host_speaking(GMLInstance* self)
{
    const double talk = host_talk(self);
    const bool talking = qwv2::player::dialogue_running();
    if (talk < 9.0) {
        // These stages are dialogues 0, 2, 4 and 6, the ones the host animates in. In the stages
        // between, its speed is set to 0 just while a dialogue is up and is otherwise left as it
        // was.
        if (talk == 1.0 || talk == 3.0 || talk == 5.0 || talk == 7.0)
            set(self, Builtin::image_speed, talking ? kHostLoopSpeed : 0.0);
        else if (talking) set(self, Builtin::image_speed, 0.0);
        // Comes after the choice above because it overrides it: sprite 1603 loops whoever is
        // speaking.
        if (host_sprite_is(self, SpriteId::sprite_1603)) set(self, Builtin::image_speed, kHostLoopSpeed);
    }
    // The actor loops in dialogues 3 and 5. Its speed is held at 0 in the other stages, which the
    // later blocks need, as they advance its frames by hand and a running image_speed would add to
    // that.
    const double actorSpeed = talk == 4.0 || talk == 6.0 ? kHostLoopSpeed : 0.0;
    with_object(kHostPlayerActor, [&](GMLInstance* actor) { set(actor, Builtin::image_speed, actorSpeed); });
}

// Block 6: turned up, the host walks to 11 pixels below the door.
void host_walk_to_door(GMLInstance* self)
{
    if (host_talk(self) != 7.0 || qwv2::player::dialogue_running()) return;
    // The drop action has to finish first, since the walk would replace its sprite.
    if (host_sprite_is(self, SpriteId::sprite_1604)) return;
    set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_1550));
    qwv2::player::turn_image_angle(self, 90.0, kHostTurnStep);
    GMLInstance* door = first_instance(kHostDoor);
    // The exact comparison relies on the turn ending on 90 itself, not near it. Without a door the
    // host turns but stays in stage 7.
    if (get(self, Builtin::image_angle) != 90.0 || door == nullptr) return;
    const double y = get(self, Builtin::y);
    // Up means a falling y: with the door at y 200, the host walks one pixel a step while its y is
    // above 211.
    if (y > get(door, Builtin::y) + kHostDoorGap) {
        set(self, Builtin::y, y - 1.0);
        set(self, Builtin::image_index, get(self, Builtin::image_index) + kHostFrameStep);
    } else {
        set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_1601));
        host_set_talk(self, 8.0);
    }
}

// Block 7: the door action, its three hits and the partner's cue.
void host_door_action(GMLInstance* self)
{
    if (host_talk(self) != 8.0) return;
    // At 0.15 a step, 23 frames take about 154 steps.
    if (!qwv2::story::play_frames_to(self, kHostFrameStep, 23.0)) {
        set(self, Builtin::image_index, 0.0);
        host_set_talk(self, 9.0);
    }
    qwv2::story::door_action_hits(self);
    // Nothing here lowers the cue again, so the partner walks on after this stage has ended, while
    // the actor rises.
    if (get(self, Builtin::image_index) > 10.0) set(self, VariableId::partner_cue, 1.0);
}

// Block 8: the partner's walk to the door, its states tested in turn.
void host_partner_walk(GMLInstance* self)
{
    if (get(self, VariableId::partner_cue) != 1.0) return;
    GMLInstance* door = first_instance(kHostDoor);
    // Each test reads the state again, so a partner that finishes one state can begin the next in
    // the same step.
    with_object(kHostPartner, [&](GMLInstance* partner) {
        if (get(partner, VariableId::state) == 0.0) {
            qwv2::player::turn_image_angle(partner, 0.0, kHostTurnStep);
            if (get(partner, Builtin::image_angle) == 0.0) set(partner, VariableId::state, 1.0);
        }
        // Facing 0, the partner walks right until 16 pixels past the door's x, so to 316 for a
        // door at 300. Without a door it waits in this state.
        if (get(partner, VariableId::state) == 1.0 && door != nullptr) {
            const double x = get(partner, Builtin::x);
            if (x < get(door, Builtin::x) + 16.0) {
                set(partner, Builtin::image_index, get(partner, Builtin::image_index) + kHostFrameStep);
                set(partner, Builtin::x, x + 1.0);
            } else {
                set(partner, VariableId::state, 2.0);
            }
        }
        if (get(partner, VariableId::state) == 2.0) {
            set(partner, Builtin::image_index, 0.0);
            qwv2::player::turn_image_angle(partner, 270.0, kHostTurnStep);
            if (get(partner, Builtin::image_angle) == 270.0) {
                set(partner, VariableId::state, 3.0);
                host_sprite(partner, SpriteId::sprite_1602, 0.0);
            }
        }
        if (get(partner, VariableId::state) == 3.0 && door != nullptr) {
            const double y = get(partner, Builtin::y);
            // The partner moves down just while its frames play. The state ends with the frames,
            // whether or not it has come to 11 pixels above the door.
            if (y < get(door, Builtin::y) - kHostDoorGap) set(partner, Builtin::y, y + 1.0);
            if (!qwv2::story::play_frames_to(partner, kHostFrameStep, 7.0)) {
                set(partner, VariableId::state, 4.0);
                set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_1336));
                set(self, Builtin::image_speed, kHostFrameStep);
            }
        }
    });
}

// The prop 947 still at frame 0 starts the new track and slides away.
void host_music_prop(GMLInstance* prop)
{
    // host_actor_rises calls this in each step from frame 5 on, so the frame doubles as a mark:
    // setting it to 1 below keeps the track from starting over.
    if (get(prop, Builtin::image_index) != 0.0) return;
    Value ignored, full(1.0);
    music_stop(ignored.out());
    qwv2::story::change_track(prop, "\\Era.mp3");
    set_music_volume_relative(ignored.out(), prop, prop, full);
    set(prop, Builtin::image_index, 1.0);
    // Speed 3 with a friction of 0.15 also runs out after about 20 steps.
    host_motion(prop, 3.0, 270.0, 0.15);
}

// Block 9: the player actor rises.
void host_actor_rises(GMLInstance* self)
{
    if (host_talk(self) != 9.0) return;
    with_object(kHostPlayerActor, [&](GMLInstance* actor) {
        set(actor, Builtin::sprite_index, ToIndex(SpriteId::sprite_1600));
        if (!qwv2::story::play_frames_to(actor, kHostFrameStep, 17.0)) {
            host_set_talk(self, 10.0);
            host_sprite(actor, SpriteId::sprite_1599, 0.0);
            set(actor, Builtin::image_angle, 70.0);
        }
        // Read after the frames have moved. In the step that ends the action the frame is already
        // back at 0, so neither test below passes and the depth of -1 stays from the steps before.
        const double frame = get(actor, Builtin::image_index);
        if (frame >= 13.0) with_object(kHostDroppedProp, [](GMLInstance* prop) { gml::instance_destroy(prop); });
        if (frame >= 5.0) {
            qwv2::props::set_depth(actor, -1.0);
            with_object(kHostSlidingProp, host_music_prop);
        }
    });
}

// Block 10: the actor's last pose and dialogue 7, started by the actor.
void host_last_dialogue(GMLInstance* self)
{
    if (host_talk(self) != 10.0) return;
    with_object(kHostPlayerActor, [&](GMLInstance* actor) {
        // Dialogue 7 waits for the end of the pose, while the sound is stopped and the framed prop
        // changed as early as frame 1.
        if (!qwv2::story::play_frames_to(actor, kHostFrameStep, 3.0)) {
            qwv2::player::start_dialogue(actor, 7.0);
            host_set_talk(self, 11.0);
        }
        if (get(actor, Builtin::image_index) >= 1.0) {
            Value bell(ToIndex(SoundId::sound_78)), ignored;
            gml::sound_stop(ignored.out(), bell);
            host_frame_of_first(kHostFramedProp, 1.0);
        }
    });
}

// Block 11: after dialogue 7 the pose runs back and the actor becomes the
// playable character.
void host_hand_over(GMLInstance* self)
{
    // host_last_dialogue may have started dialogue 7 earlier in this same step, so the test relies
    // on a dialogue counting as running as soon as it is started.
    if (host_talk(self) != 11.0 || qwv2::player::dialogue_running()) return;
    with_object(kHostPlayerActor, [](GMLInstance* actor) {
        const double frame = get(actor, Builtin::image_index);
        // From frame 3 at 0.2 a step the pose runs back in about 15 steps, and the hand-over waits
        // until the frame is at 0 or below.
        if (frame > 0.0) {
            set(actor, Builtin::image_index, frame - 0.2);
            return;
        }
        host_frame_of_first(kHostFramedProp, 0.0);
        // The player is placed from the actor's position, so it is made before the actor is
        // destroyed. With the actor gone the loop finds nothing in later steps, so no second
        // player is made although the stage stays at 11.
        const double made = create(get(actor, Builtin::x), get(actor, Builtin::y) + 5.0, ObjectId::objPlayerWithUseKey);
        set(actor, VariableId::created_instance, made);
        gml::instance_destroy(actor);
    });
}

}  // namespace

void objHostConversationScene_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    host_set_talk(self, 0.0);
    set(self, VariableId::partner_cue, 0.0);
    set(self, Builtin::image_speed, kHostLoopSpeed);
    play_sound(ToIndex(SoundId::sound_78));
    qwv2::props::set_alarm(self, 0, kHostBellSteps);
    set(self, VariableId::action_sound_count, 0.0);
}

void objHostConversationScene_Alarm0(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Returning without setting the alarm ends the repeats, because an alarm fires once for each
    // time it is set.
    if (!(host_talk(self) < kHostBellUntilTalk)) return;
    play_sound(ToIndex(SoundId::sound_78));
    qwv2::props::set_alarm(self, 0, kHostBellSteps);
}

void objHostConversationScene_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double talk = host_talk(self);
    // A dialogue starts when none is running, and the stage goes up at once, so the blocks below
    // already see the new value in this step.
    if (talk < kHostDialogues && !qwv2::player::dialogue_running()) {
        qwv2::player::start_dialogue(self, talk);
        host_set_talk(self, talk + 1.0);
    }
    host_mid_dialogue_action(self);
    host_drop_action(self);
    host_speaking(self);
    host_walk_to_door(self);
    host_door_action(self);
    host_partner_walk(self);
    host_actor_rises(self);
    host_last_dialogue(self);
    host_hand_over(self);
}

void objHostConversationScene_CollidePlayer(gml::GMLInstance* self, gml::GMLInstance*)
{
    // The new object takes the host's position, so it is made before the host is destroyed. The
    // players removed after that are of the object host_hand_over creates.
    create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objScriptedKillIntro);
    gml::instance_destroy(self);
    with_object(ObjectId::objPlayerWithUseKey, [](GMLInstance* player) { gml::instance_destroy(player); });
}
