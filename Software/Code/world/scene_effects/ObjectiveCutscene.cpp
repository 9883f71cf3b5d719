/*
 * Runs a staged scene from the step event, with the stage variable going from waiting through
 * playing and last dialogue to playing back, and never returning to waiting. The animation speed
 * is 0, so image_index moves just by the writes made here and doubles as the progress counter of
 * both playing stages.
 */
#include "Software/Code/world/scene_effects/ObjectiveCutscene.h"

#include "Software/Code/scenes/dialogue/DialogueStart.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {
namespace objective_cutscene {

using namespace gml::script;
using gml::GMLInstance;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr double kTriggerX = 608;
constexpr double kLastFrame = 11;
// From frame 0, reaching 11 at this rate takes about 55 steps.
constexpr double kFrameStep = 0.2;
constexpr double kDialogues = 4;

constexpr double kWaiting = 0, kPlaying = 1, kLastDialogue = 2, kPlayingBack = 3;

bool dialogue_open() { return exists(ObjectId::objDialogueController); }

void set_player_control(GMLInstance* player, double on)
{
    // A missing player is skipped, so the stage still advances if the player is gone when control
    // is due back.
    if (player != nullptr) set(player, VariableId::has_control, on);
}

void play_forward_and_talk(GMLInstance* self)
{
    const double frame = get(self, Builtin::image_index);
    if (frame < kLastFrame) {
        set(self, Builtin::image_index, frame + kFrameStep);
        return;
    }
    const double next = get(self, VariableId::dialogue_index);
    // Tested before the open dialogue is, so the stage moves on while dialogue 3 may still be
    // showing; waiting for it to close is left to the step.
    if (next >= kDialogues) {
        set(self, VariableId::stage, kLastDialogue);
        return;
    }
    // Holds dialogue_index until the current dialogue has closed, which keeps them from
    // overlapping.
    if (dialogue_open()) return;
    Value ignored, key(next);
    dialogue_start(ignored.out(), self, self, key.get());
    set(self, VariableId::dialogue_index, next + 1);
}

}  // namespace objective_cutscene
}  // namespace

void objective_cutscene_create(GMLInstance* self, GMLInstance*)
{
    using namespace objective_cutscene;
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::stage, kWaiting);
    set(self, Builtin::visible, 0);
    set(self, VariableId::dialogue_index, 0);
}

void objective_cutscene_room_start(GMLInstance* self, GMLInstance*)
{
    using namespace objective_cutscene;
    if (global_number(GlobalSlot::objective_done) == 1) set(self, Builtin::visible, 1);
}

void objective_cutscene_step(GMLInstance* self, GMLInstance*)
{
    using namespace objective_cutscene;
    if (global_number(GlobalSlot::objective_done) != 1) return;
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (get(self, VariableId::stage) == kWaiting && player != nullptr && get(player, Builtin::x) > kTriggerX) {
        set_player_control(player, 0);
        set(self, VariableId::stage, kPlaying);
    }
    // The stage is read afresh by each test, so one step can pass through several stages: the
    // trigger step already advances the first frame.
    if (get(self, VariableId::stage) == kPlaying) play_forward_and_talk(self);
    if (get(self, VariableId::stage) == kLastDialogue && !dialogue_open()) {
        set_player_control(player, 1);
        set(self, VariableId::stage, kPlayingBack);
    }
    if (get(self, VariableId::stage) == kPlayingBack && get(self, Builtin::image_index) > 0)
        set(self, Builtin::image_index, get(self, Builtin::image_index) - kFrameStep);
}
