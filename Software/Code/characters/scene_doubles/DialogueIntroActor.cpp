/*
 * Moves an instance through three states: animate, start a dialogue, wait for it to end and be
 * replaced. The animation is driven by hand through image_index, which is why Create sets
 * image_speed to 0. Step reads the state afresh before each test, so one step can pass through
 * several states.
 */
#include "Software/Code/characters/scene_doubles/DialogueIntroActor.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// An eighth is exact in binary, so 96 steps from frame 0 land on frame 12 exactly.
constexpr double kIntroActorStep = 0.125;
constexpr double kIntroActorLoopFrame = 12.0;
constexpr double kIntroActorLoops = 3.0;
constexpr double kIntroActorDialogue = 1.0;

constexpr double kIntroAnimating = 0, kIntroStartDialogue = 1, kIntroAwaitDialogue = 2;

void intro_actor_animate(GMLInstance* self)
{
    const double frame = get(self, Builtin::image_index);
    // The last frame is the frame count less one. A sprite with fewer than 13 frames gets there
    // before frame 12 and so never loops.
    if (frame < qwv2::props::sprite_frames(get(self, Builtin::sprite_index)) - 1.0)
        set(self, Builtin::image_index, frame + kIntroActorStep);
    else set(self, VariableId::state, kIntroStartDialogue);
    const double loops = get(self, VariableId::intro_loops_left);
    // Tested after the advance, so frame 12 is reset to 0 in the step that reaches it while loops
    // remain. With none left the animation runs on past it.
    if (get(self, Builtin::image_index) >= kIntroActorLoopFrame && loops > 0.0) {
        set(self, Builtin::image_index, 0.0);
        set(self, VariableId::intro_loops_left, loops - 1.0);
    }
}

}  // namespace

void objDialogueIntroActor_Create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::state, kIntroAnimating);
    set(self, VariableId::intro_loops_left, kIntroActorLoops);
    set(self, Builtin::image_speed, 0.0);
}

void objDialogueIntroActor_Step(GMLInstance* self, GMLInstance*)
{
    if (get(self, VariableId::state) == kIntroAnimating) intro_actor_animate(self);
    if (get(self, VariableId::state) == kIntroStartDialogue) {
        qwv2::player::start_dialogue(self, kIntroActorDialogue);
        set(self, VariableId::state, kIntroAwaitDialogue);
    }
    // This test also runs in the step that starts the dialogue, so it relies on dialogue_running
    // being true as soon as start_dialogue returns.
    if (get(self, VariableId::state) == kIntroAwaitDialogue && !qwv2::player::dialogue_running()) {
        qwv2::player::replace_at_self(self, ObjectId::objPlayerRiser);
        gml::instance_destroy(self);
    }
}
