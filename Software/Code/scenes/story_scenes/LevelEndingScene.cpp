/*
 * Runs a level's closing scene as three states kept on the instance: 0 walks the player up, 1
 * plays the dialogues, 2 waits for the last one and lets the gunmen fire. Step tests the states in
 * rising order with separate checks, so a state that finishes hands over within the same step.
 * State 2 sets alarm 0 once, and that alarm stops the firing, asks for the exit and records the
 * results. The level controller's fading_out decides whether the gunmen may still be told to fire.
 */
#include "Software/Code/scenes/story_scenes/LevelEndingScene.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "Software/Code/kit/characters/PlayerExists.h"
#include "Software/Code/scenes/story_scenes/ExitSupport.h"
#include "Software/Code/scenes/story_scenes/PlayerFreeze.h"
#include "Software/Code/scenes/story_scenes/SceneSupport.h"
#include "Software/Code/state/tables/WeaponDropTable.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/resources/SoundBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// The strip a player steps into (strict bounds) and the line it is walked to.
constexpr double kEndingStripBottom = 138.0;
constexpr double kEndingStripLeft = 228.0;
constexpr double kEndingStripRight = 252.0;
constexpr double kEndingStopLine = 96.0;
constexpr double kEndingFacing = 90.0;
constexpr double kEndingDialogues = 4.0;
// From the start of dialogue 1 (talk_index 2) the player shows sprite 1337.
constexpr double kEndingPoseFromTalk = 2.0;
constexpr double kEndingPoseLastFrame = 16.0;
constexpr double kEndingOwnLastFrame = 6.0;
constexpr double kEndingFireSteps = 45.0;
constexpr double kEndingNoiseSteps = 1000.0;
// Added to the level controller's fade (its fade_level) while it fades out.
constexpr double kEndingFadeHold = 8.0;

// Sets the flag on every gunman in the room; state 2 turns it on and the alarm turns it off.
void ending_firing(double firing)
{
    with_object(ObjectId::objSceneGunman, [&](GMLInstance* actor) { set(actor, VariableId::firing, firing); });
}

// The camera on the first playable character 763, at its height plus the
// given share of the scene's own; nothing without one.
void ending_camera(GMLInstance* self, double ownShare)
{
    GMLInstance* actor = first_instance(ObjectId::objPlayerTurner);
    if (actor == nullptr) return;
    const double y = get(actor, Builtin::y);
    // A share of 0 gives the actor's own height and 0.5 the midpoint: with the actor at 96 and the
    // scene at 40 the camera follows y 68.
    qwv2::player::camera_follow(self, get(actor, Builtin::x), y + (get(self, Builtin::y) - y) * ownShare);
}

// talk_index counts the dialogues already started, so the value 2 means that dialogue 1 has begun.
// States 1 and 2 both call this, which keeps the pose going after the last dialogue.
void ending_player_pose(GMLInstance* self)
{
    GMLInstance* player = qwv2::story::scene_player();
    if (player == nullptr || get(self, VariableId::talk_index) < kEndingPoseFromTalk) return;
    set(player, Builtin::sprite_index, ToIndex(SpriteId::sprite_1337));
    qwv2::story::play_frames_to(player, 0.2, kEndingPoseLastFrame);
}

void ending_walk_up(GMLInstance* self)
{
    GMLInstance* player = qwv2::story::scene_player();
    if (player == nullptr) return;
    const double px = get(player, Builtin::x);
    const double py = get(player, Builtin::y);
    // Tested again in every step of state 0, so the walk goes on only while the player is inside
    // the strip. The walk leaves x alone and cannot carry the player out sideways.
    if (!(py < kEndingStripBottom && px > kEndingStripLeft && px < kEndingStripRight)) return;
    // Reads can_move before this step's freeze; a character whose can_move is not 1 spawns
    // nothing.
    with_object(ObjectId::objPlayerParent, [](GMLInstance* character) {
        if (get(character, VariableId::can_move) == 1.0) spawn_items_for_sprite(character);
    });
    qwv2::story::freeze_player_facing(kEndingFacing);
    // One pixel a step: a player at y 137 needs 41 steps to reach 96, and the step after that
    // switches to state 1.
    if (py > kEndingStopLine) {
        qwv2::story::move_player(player, 0.0, -1.0);
        set(player, Builtin::image_index, get(player, Builtin::image_index) + 0.1);
        qwv2::story::add_to(player, VariableId::legs_index, 0.15);
        ending_camera(self, 0.0);
    } else {
        set(self, VariableId::state, 1.0);
        set(player, Builtin::image_index, 0.0);
        set(player, VariableId::legs_index, 0.0);
    }
}

// Starts dialogues 0 to 3, each once the one before has ended. The step after dialogue 3 starts
// finds talk_index at 4 and moves on to state 2 while that dialogue is still running, so the wait
// for its end lies in ending_wait_and_fire.
void ending_dialogues(GMLInstance* self)
{
    qwv2::story::play_frames_to(self, 0.2, kEndingOwnLastFrame);
    ending_camera(self, 0.5);
    const double talk = get(self, VariableId::talk_index);
    if (talk < kEndingDialogues) {
        if (!qwv2::player::dialogue_running()) {
            qwv2::player::start_dialogue(self, talk);
            set(self, VariableId::talk_index, talk + 1.0);
        }
    } else {
        set(self, VariableId::state, 2.0);
    }
    ending_player_pose(self);
}

void ending_wait_and_fire(GMLInstance* self)
{
    GMLInstance* controller = qwv2::progress::level_controller();
    if (!qwv2::player::dialogue_running()) {
        if (controller != nullptr && get(controller, VariableId::fading_out) == 0.0) ending_firing(1.0);
        // done_count lets the alarm be set a single time. Without it the 45 steps would start
        // afresh in each step and the alarm would not come. The alarm is set even without a
        // controller, though the gunmen then stay idle.
        if (get(self, VariableId::done_count) == 0.0) {
            qwv2::props::set_alarm(self, 0, kEndingFireSteps);
            set(self, VariableId::done_count, 1.0);
        }
    }
    if (controller != nullptr && get(controller, VariableId::fading_out) == 1.0)
        qwv2::story::add_to(controller, VariableId::fade_level, kEndingFadeHold);
    if (player_exists()) ending_player_pose(self);
}

}  // namespace

// image_speed is 0 because Step moves the animation frames by hand.
void objLevelEndingScene_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::state, 0.0);
    set(self, VariableId::talk_index, 0.0);
    set(self, VariableId::done_count, 0.0);
}

void objLevelEndingScene_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (get(self, VariableId::state) == 0.0) ending_walk_up(self);
    if (get(self, VariableId::state) == 1.0) ending_dialogues(self);
    if (get(self, VariableId::state) == 2.0) ending_wait_and_fire(self);
}

// Runs once, 45 steps after the last dialogue has ended, and closes the level.
void objLevelEndingScene_Alarm0(gml::GMLInstance*, gml::GMLInstance*)
{
    ending_firing(0.0);
    if (GMLInstance* controller = qwv2::progress::level_controller())
        set(controller, VariableId::noise_timer, kEndingNoiseSteps);
    play_sound(ToIndex(SoundId::sound_31));
    qwv2::progress::request_level_exit(ToIndex(RoomId::room_238), true, "\\Screenglow.mp3");
    Value fireSound(ToIndex(SoundId::sound_18)), ignored;
    gml::sound_stop(ignored.out(), fireSound);
    gml::value_set_real(global(GlobalSlot::completed_scene_room), global_number(GlobalSlot::scene_room));
    // Despite its name, ignored carries the level time into the next line. It has to be read there
    // before level_timer_stop overwrites it.
    level_time_ms(ignored.out());
    set_global(GlobalSlot::completed_time_ms, ignored.Number());
    level_timer_stop(ignored.out());
}
