/*
 * Plays an execution in two stages: its own animation runs up to the blow, then the victim layer
 * runs to its end frame and the object gives way to a corpse and the restored character.
 * blow_landed divides the stages; until it is set, layer_frame and punch_end_frame are both 0, so
 * neither the advance nor the ending can start early.
 */
#include "Software/Code/characters/executions/ExecutionBloodBurst.h"

#include "Software/Code/characters/executions/ExecutionBlows.h"
#include "Software/Code/characters/weapons/RestoreCharacter.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::executions;
using qwv2::catalogue::VariableId;

constexpr double kBurstSpeed = 0.15;
constexpr double kBurstFrame = 4;
constexpr double kBurstReach = 17;
constexpr double kBurstLayerStart = 1;
constexpr double kBurstLayerEnd = 3;
constexpr double kBurstLayerSpeed = 0.25;

}  // namespace

void objExecutionBloodBurst_Create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::punch_end_frame, 0.0);
    set(self, VariableId::layer_frame, 0.0);
    set(self, Builtin::image_speed, kBurstSpeed);
    set(self, VariableId::blow_landed, 0.0);
}

void objExecutionBloodBurst_Step(GMLInstance* self, GMLInstance* other)
{
    // image_index can stay at 4 or above for many steps, so blow_landed keeps the burst to one.
    if (get(self, Builtin::image_index) >= kBurstFrame && get(self, VariableId::blow_landed) == 0) {
        blood_burst(self, kBurstReach, JitterOrder::XFirst);
        set(self, VariableId::punch_end_frame, kBurstLayerEnd);
        set(self, VariableId::layer_frame, kBurstLayerStart);
        set(self, VariableId::blow_landed, 1.0);
    }
    // The first advance falls in the blow's own step, from 1 to 1.25, and the eighth reaches 3.
    // Quarter steps are exact in binary, which the equality test below depends on.
    if (get(self, VariableId::punch_end_frame) > get(self, VariableId::layer_frame))
        set(self, VariableId::layer_frame, get(self, VariableId::layer_frame) + kBurstLayerSpeed);
    if (get(self, VariableId::layer_frame) != kBurstLayerEnd) return;
    leave_corpse(self, get(self, VariableId::body_sprite), get(self, VariableId::punch_end_frame),
                 VariableId::new_instance);
    player_restore_from_sprite(self, other);
    gml::instance_destroy(self);
}
