/*
 * Steps a scripted pose by hand and holds it at its talking frame while dialogues are started one
 * at a time, then lets it run out. Progress is kept in the instance's image_index and the
 * controller's scene_dialogue_index, so the step function can be called each step without state of
 * its own.
 */
#include "Software/Code/characters/playable_characters/DialoguePose.h"

#include "Software/Code/scenes/dialogue/DialogueStart.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::player {

namespace {

using namespace gml::script;
using catalogue::ObjectId;
using catalogue::VariableId;

constexpr double kPoseFrameStep = 0.25;
constexpr double kPoseTalkFrame = 7.0;
constexpr double kPoseLastFrame = 12.0;

void pose_advance(GMLInstance* self)
{
    set(self, Builtin::image_index, get(self, Builtin::image_index) + kPoseFrameStep);
}

}  // namespace

bool dialogue_pose_step(GMLInstance* self)
{
    GMLInstance* controller = first_instance(ObjectId::objGameController);
    if (controller == nullptr) return false;
    const double count = get(self, VariableId::dialogue_count);
    if (count > get(controller, VariableId::scene_dialogue_index)) {
        if (get(self, Builtin::image_index) < kPoseTalkFrame) {
            pose_advance(self);
        } else if (!exists(ObjectId::objDialogueController)) {
            // Read before the increment: with the controller at 3, dialogue 3 is started and the
            // controller is left at 4.
            Value index(get(controller, VariableId::scene_dialogue_index)), ignored;
            dialogue_start(ignored.out(), self, self, index);
            set(controller, VariableId::scene_dialogue_index, get(controller, VariableId::scene_dialogue_index) + 1.0);
        }
    }
    // Read again because the block above may just have moved the index on.
    if (count > get(controller, VariableId::scene_dialogue_index) || exists(ObjectId::objDialogueController))
        return false;
    if (get(self, Builtin::image_index) < kPoseLastFrame) {
        pose_advance(self);
        return false;
    }
    return true;
}

void request_next_room()
{
    // Without a controller the request is dropped.
    GMLInstance* controller = first_instance(ObjectId::objGameController);
    if (controller == nullptr) return;
    Value room(static_cast<double>(current_room())), next;
    gml::room_next(next.out(), room);
    set(controller, VariableId::room_change_to_room, 1.0);
    set(controller, VariableId::target_room, next.Number());
    set(controller, VariableId::room_change_pending, 1.0);
}

}  // namespace qwv2::player
