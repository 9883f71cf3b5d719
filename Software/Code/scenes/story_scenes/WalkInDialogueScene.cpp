/*
 * Runs the scene as a chain of states kept in trigger_mode: 0 walks the player in, 1 to 4 follow
 * the speaker and start the next dialogue when the current one ends, 5 waits for the last one, and
 * 6 lowers the music. The state is read again between the blocks of the step, so a change made in
 * one block can take effect in a later block of the same step.
 */
#include "Software/Code/scenes/story_scenes/WalkInDialogueScene.h"

#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "Software/Code/scenes/story_scenes/ExitSupport.h"
#include "Software/Code/scenes/story_scenes/PlayerFreeze.h"
#include "Software/Code/kit/sound/SceneMusic.h"
#include "Software/Code/scenes/story_scenes/SpeakerCamera.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::player::dialogue_running;

constexpr double kWalkInLine = 242.0;
constexpr double kWalkInBandLeft = 383.0;
constexpr double kWalkInBandRight = 385.0;
constexpr double kWalkInSpeakerDrop = 20.0;
constexpr double kWalkInPlayerRise = 40.0;
constexpr double kWalkInMusicStep = 0.005;
constexpr double kWalkInLastRowState = 5.0;

double walk_in_state(GMLInstance* self) { return get(self, VariableId::trigger_mode); }
void walk_in_set_state(GMLInstance* self, double state) { set(self, VariableId::trigger_mode, state); }

void walk_in_follow(GMLInstance* self, GMLInstance* speaker, double dy)
{
    if (speaker == nullptr) return;
    qwv2::player::camera_follow(self, get(speaker, Builtin::x), get(speaker, Builtin::y) + dy);
}

// The level controller's portrait against four sprites, each match on its
// own; the speaker of the group of objects 1434 is the one at frame 1.
void walk_in_speaker_camera(GMLInstance* self)
{
    const std::optional<double> key = qwv2::story::speaker_key(qwv2::story::SpeakerKey::ControllerPortrait);
    if (!key) return;
    if (*key == ToIndex(SpriteId::sprite_3887)) walk_in_follow(self, self, kWalkInSpeakerDrop);
    if (*key == ToIndex(SpriteId::sprite_3888))
        walk_in_follow(self, first_instance(ObjectId::object_1427), kWalkInSpeakerDrop);
    if (*key == ToIndex(SpriteId::sprite_3889)) {
        // touching_door serves here as the memory of the current speaker. When no instance is at
        // frame 1 the last id stays, and when several are, the last one visited wins.
        with_object(ObjectId::object_1434, [self](GMLInstance* speaker) {
            if (get(speaker, Builtin::image_index) == 1.0)
                set(self, VariableId::touching_door, get(speaker, Builtin::id));
        });
        // Before any speaker of the group has been seen at frame 1 the
        // camera is left alone.
        const gml::GMLValue* target = slot(self, VariableId::touching_door);
        if (gml::value_tag(target) != gml::ValueTag::Undefined)
            walk_in_follow(self, instance_of(gml::value_number(target)), kWalkInSpeakerDrop);
    }
    if (*key == ToIndex(SpriteId::sprite_1671)) walk_in_follow(self, qwv2::story::scene_player(), -kWalkInPlayerRise);
}

void walk_in_walk(GMLInstance* self, GMLInstance* player)
{
    // The camera aims halfway in height between the player and this object: a player at y 400 and
    // the object at y 200 give 300.
    qwv2::player::camera_follow(self, get(player, Builtin::x), (get(player, Builtin::y) + get(self, Builtin::y)) / 2.0);
    if (get(player, Builtin::y) > kWalkInLine) {
        qwv2::story::freeze_player_facing(90.0);
        qwv2::story::move_player(player, 0.0, -1.0);
        set(player, VariableId::legs_dir, 90.0);
        // The band is 2 wide and the sideways move is 1, so a correction cannot carry the player
        // across it: from x 380 three moves reach 383.
        if (get(player, Builtin::x) < kWalkInBandLeft) {
            qwv2::story::move_player(player, 1.0, 0.0);
            set(player, VariableId::aim_direction, 45.0);
        }
        if (get(player, Builtin::x) > kWalkInBandRight) {
            qwv2::story::move_player(player, -1.0, 0.0);
            set(player, VariableId::aim_direction, 135.0);
        }
        set(player, Builtin::image_index, get(player, Builtin::image_index) + 0.1);
        qwv2::story::add_to(player, VariableId::step_cycle, 0.15);
    }
    // The height is read again after the move, so the step that reaches the line also starts
    // dialogue 0. A player already at or above it starts talking without a walk.
    if (get(player, Builtin::y) <= kWalkInLine) {
        qwv2::player::start_dialogue(self, 0);
        walk_in_set_state(self, 1);
    }
}

}  // namespace

void objWalkInDialogueScene_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    walk_in_set_state(self, 0);
    set(self, VariableId::music_level, 1.0);
}

void objWalkInDialogueScene_Step(GMLInstance* self, GMLInstance*)
{
    if (walk_in_state(self) == 0.0) {
        GMLInstance* player = qwv2::story::scene_player();
        if (player == nullptr) return;
        walk_in_walk(self, player);
    }
    const double state = walk_in_state(self);
    // The state is the number of the next dialogue to start: state 1 waits out dialogue 0, then
    // starts dialogue 1 and becomes 2. State 4 starts dialogue 4 and becomes 5, where the speaker
    // camera no longer runs.
    if (state >= 1.0 && state <= 4.0) {
        if (dialogue_running()) {
            walk_in_speaker_camera(self);
        } else {
            qwv2::player::start_dialogue(self, state);
            walk_in_set_state(self, state + 1.0);
        }
    }
    if (walk_in_state(self) == kWalkInLastRowState && !dialogue_running()) {
        qwv2::story::release_player();
        walk_in_set_state(self, 6);
    }
    if (walk_in_state(self) == 6.0) {
        double volume = get(self, VariableId::music_level);
        // From 1 the fade takes about 200 steps. A result below zero is stored but not passed on,
        // and after it the level stays as it is.
        if (volume > 0.0) volume -= kWalkInMusicStep;
        set(self, VariableId::music_level, volume);
        if (volume >= 0.0) qwv2::story::music_level(self, volume);
    }
}

void objWalkInDialogueScene_RoomEnd(GMLInstance* self, GMLInstance*)
{
    if (global_number(GlobalSlot::pause_return) == 0.0) qwv2::story::change_track(self, "\\Chasm.mp3");
}
