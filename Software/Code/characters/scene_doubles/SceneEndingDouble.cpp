/*
 * Runs a closing scene as a one-way state machine: the double's frames go backward, two dialogues
 * follow one another, and a level exit is requested. The step handler reads state twice, so the
 * step that ends the rewind also goes on to the talking part. dialogue_index holds the next line
 * to start, and the talk moves on when no dialogue controller exists. State 2 matches neither
 * test, which keeps the exit from being requested again.
 */
#include "Software/Code/characters/scene_doubles/SceneEndingDouble.h"

#include "Software/Code/kit/characters/PlayerObjectSupport.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "Software/Code/characters/scene_doubles/TalkingSceneDoubles.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kEndingFirstLine = 1.0;
constexpr double kEndingLineBound = 3.0;
constexpr double kEndingStartFrame = 6.0;
constexpr double kEndingBackStep = 0.15;
constexpr double kEndingPose = ToIndex(SpriteId::sprite_3443);
constexpr double kEndingPoseSpeed = 0.1;
constexpr double kEndingRoom = ToIndex(RoomId::room_290);
constexpr const char* kEndingTrack = "\\Intermezzo.mp3";
constexpr const char* kEndingSceneName = "RELEASE";
constexpr const char* kEndingSceneNumber = "20TH SCENE";

constexpr double kEndingRewinding = 0, kEndingTalking = 1, kEndingDone = 2;

void scene_ending_rewind(GMLInstance* self)
{
    const double frame = get(self, Builtin::image_index);
    // The limit equals the step, so the subtraction can't take the frame below 0. From 6, 39 steps
    // leave about 0.15, and rounding decides whether one more is taken before the pose changes.
    if (frame > kEndingBackStep) {
        set(self, Builtin::image_index, frame - kEndingBackStep);
        return;
    }
    set(self, Builtin::sprite_index, kEndingPose);
    set(self, Builtin::image_index, 0.0);
    set(self, Builtin::image_speed, kEndingPoseSpeed);
    set(self, VariableId::state, kEndingTalking);
}

void scene_ending_end()
{
    qwv2::progress::request_level_exit(kEndingRoom, true, kEndingTrack);
    set_global(GlobalSlot::next_scene_room, kEndingRoom);
    gml::value_set_string(global(GlobalSlot::next_scene_name), TxString(kEndingSceneName));
    gml::value_set_string(global(GlobalSlot::next_scene_number), TxString(kEndingSceneNumber));
}

void scene_ending_talk(GMLInstance* self)
{
    // While a line is open the pose is set again on each step, replacing the one the rewind left.
    if (qwv2::player::dialogue_running()) {
        qwv2::player::talking_pose_from_controller(self);
        return;
    }
    if (GMLInstance* spot = first_instance(ObjectId::objSceneUseSpot)) set(spot, Builtin::image_index, 1.0);
    const double line = get(self, VariableId::dialogue_index);
    if (line < get(self, VariableId::dialogue_count)) {
        qwv2::player::start_dialogue(self, line);
        set(self, VariableId::dialogue_index, line + 1.0);
        return;
    }
    set(self, VariableId::state, kEndingDone);
    scene_ending_end();
}

}  // namespace

void objSceneEndingDouble_Create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::state, kEndingRewinding);
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::dialogue_index, kEndingFirstLine);
    set(self, VariableId::dialogue_count, kEndingLineBound);
    set(self, Builtin::image_index, kEndingStartFrame);
}

void objSceneEndingDouble_Step(GMLInstance* self, GMLInstance*)
{
    if (get(self, VariableId::state) == kEndingRewinding) scene_ending_rewind(self);
    if (get(self, VariableId::state) == kEndingTalking) scene_ending_talk(self);
}
