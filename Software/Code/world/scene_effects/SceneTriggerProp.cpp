/*
 * Tests a chain of conditions each step and, when all hold, opens a dialogue and moves the swap
 * scene to its next state. That state change also stops the trigger from firing again, because the
 * waiting state is one of the conditions.
 */
#include "Software/Code/world/scene_effects/SceneTriggerProp.h"

#include "Software/Code/scenes/dialogue/DialogueStart.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kSceneTriggerWaitingState = 9.0;
constexpr double kSceneTriggerNextState = 10.0;
constexpr double kSceneTriggerDialogue = 2.0;
constexpr double kSceneTriggerRise = 8.0;
constexpr double kSceneTriggerLeastX = 216.0;

}  // namespace

void objSceneTriggerProp_Step(GMLInstance* self, GMLInstance*)
{
    GMLInstance* scene = first_instance(ObjectId::objCharacterSwapScene);
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (scene == nullptr || player == nullptr) return;
    if (get(scene, VariableId::state) != kSceneTriggerWaitingState) return;
    // Only the test position is moved; the prop itself stays where it is.
    if (!place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y) - kSceneTriggerRise,
                          ObjectId::objPlayerParent))
        return;
    // A touch at x 215 is passed over and tested again next step; at 216 it counts.
    if (get(player, Builtin::x) < kSceneTriggerLeastX) return;
    Value dialogue(kSceneTriggerDialogue), ignored;
    dialogue_start(ignored.out(), self, self, dialogue);
    set(scene, VariableId::state, kSceneTriggerNextState);
    set(player, VariableId::control_enabled, 0.0);
    set(player, VariableId::aim_enabled, 0.0);
}
