/*
 * Steps through a fixed chain of dialogues and then asks for the room change. One counter,
 * trigger_mode, is both the progress of the scene and the number of the next dialogue. While a
 * dialogue runs, the step just moves the camera; between dialogues it starts the next one, and
 * once the counter reaches 8 it fills in the exit on the level controller and in the globals.
 */
#include "Software/Code/scenes/story_scenes/TalkScene.h"

#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "Software/Code/scenes/story_scenes/ExitSupport.h"
#include "Software/Code/scenes/story_scenes/PlayerFreeze.h"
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

constexpr double kTalkSceneDialogues = 8.0;
constexpr double kTalkSceneFadeHold = 10.5;

// Pairs a portrait sprite with the object the camera should follow while that portrait is shown. A
// new speaker in these dialogues needs a row here.
constexpr qwv2::story::SpeakerRow kTalkSceneSpeakers[] = {
    {SpriteId::sprite_1272, ObjectId::object_1606},
    {SpriteId::sprite_1273, ObjectId::object_1607},
    {SpriteId::sprite_1278, ObjectId::objPlayerParent},
};

void talk_scene_speaker_camera(GMLInstance* self)
{
    qwv2::story::follow_speaker(self, qwv2::story::SpeakerKey::DialoguePortrait, kTalkSceneSpeakers);
}

}  // namespace

void objTalkScene_Create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::trigger_mode, 0.0);
    // Starts the camera on the scene object's own position, before any portrait can choose a
    // speaker.
    qwv2::player::camera_centre(self, get(self, Builtin::x), get(self, Builtin::y));
    qwv2::story::freeze_player_facing(0.0);
}

void objTalkScene_Step(GMLInstance* self, GMLInstance*)
{
    const double state = get(self, VariableId::trigger_mode);
    // Returning here holds the counter still while a dialogue runs, so each one plays to its end
    // before the next starts.
    if (dialogue_running()) {
        talk_scene_speaker_camera(self);
        return;
    }
    // The counter doubles as the dialogue number: 0 starts dialogue 0 and becomes 1, and 7 starts
    // the last and becomes 8, which fails this test.
    if (state < kTalkSceneDialogues) {
        qwv2::player::start_dialogue(self, state);
        set(self, VariableId::trigger_mode, state + 1.0);
        return;
    }
    // The counter stays at 8, so everything from here on runs again on each further step without a
    // dialogue. The controller may be null: its fields are then skipped, while the globals for the
    // next screen are still written.
    GMLInstance* controller = qwv2::progress::level_controller();
    if (controller != nullptr) {
        set(controller, VariableId::keep_temp_save, 1.0);
        set(controller, VariableId::target_room, ToIndex(RoomId::room_300));
    }
    set_global(GlobalSlot::act_next_room, ToIndex(RoomId::room_167));
    Value track(qwv2::progress::track_path("\\SaltmereJam.mp3"));
    gml::value_set(global(GlobalSlot::scene_track), track.get());
    if (controller != nullptr) {
        set(controller, VariableId::fade_mode, 1.0);
        // This adds to the level instead of setting it, so 10.5 goes on top of the current value
        // at each of those steps.
        qwv2::story::add_to(controller, VariableId::fade_level, kTalkSceneFadeHold);
    }
}
