/*
 * Plays a wake-up scene in which the character lies without control, rises, speaks and leaves for
 * the next room. The start function sets the frame and the dialogue counters to their first
 * values, and the step function then works out the current stage from image_index, the counters
 * and whether a dialogue is open. The game controller holds the dialogue index and receives the
 * room change, so without a controller the step does nothing.
 */
#include "Software/Code/player_objects/WakeUpOpening.h"

#include "Software/Code/shared_scripts/characters/DialogueStart.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::player {

namespace {

using namespace gml::script;
using catalogue::ObjectId;
using catalogue::VariableId;

// At 0.25 a step, frame 7 is reached from 0 after 28 steps, and frame 12 after 20 more once the
// dialogue is over.
constexpr double kWakeFrameStep = 0.25;
constexpr double kWakeDialogueFrame = 7.0;
constexpr double kWakeLastFrame = 12.0;

void wake_advance(GMLInstance* self)
{
    set(self, Builtin::image_index, get(self, Builtin::image_index) + kWakeFrameStep);
}

}  // namespace

void wake_up_opening_start(GMLInstance* self, double lyingSprite)
{
    set(self, VariableId::has_control, 0.0);
    set(self, VariableId::can_aim, 0.0);
    set(self, Builtin::sprite_index, lyingSprite);
    set(self, Builtin::image_index, 0.0);
    set(self, VariableId::legs_frame, 0.0);
    if (GMLInstance* controller = first_instance(ObjectId::objGameController))
        set(controller, VariableId::scene_dialogue_index, 0.0);
    set(self, VariableId::dialogue_count, 1.0);
}

void wake_up_opening_step(GMLInstance* self)
{
    GMLInstance* controller = first_instance(ObjectId::objGameController);
    if (controller == nullptr) return;
    const double count = get(self, VariableId::dialogue_count);
    // With a count of 1 and an index of 0 one dialogue is due; starting it raises the index to 1,
    // which closes this branch.
    if (count > get(controller, VariableId::scene_dialogue_index)) {
        if (get(self, Builtin::image_index) < kWakeDialogueFrame) {
            wake_advance(self);
        } else if (!exists(ObjectId::objDialogueController)) {
            Value index(get(controller, VariableId::scene_dialogue_index)), ignored;
            dialogue_start(ignored.out(), self, self, index);
            set(controller, VariableId::scene_dialogue_index, get(controller, VariableId::scene_dialogue_index) + 1.0);
        }
    }
    // The rise resumes only when no dialogue is due and none is open.
    if (get(controller, VariableId::scene_dialogue_index) < count || exists(ObjectId::objDialogueController)) return;
    if (get(self, Builtin::image_index) < kWakeLastFrame) {
        wake_advance(self);
        return;
    }
    // The target is filled in before room_change_pending is raised, so a reader of the flag finds
    // the room already set.
    Value room(current_room()), next;
    gml::room_next(next.out(), room);
    set(controller, VariableId::room_change_to_room, 1.0);
    set(controller, VariableId::target_room, next.Number());
    set(controller, VariableId::room_change_pending, 1.0);
}

}  // namespace qwv2::player
