/*
 * Runs a prop's talking animation from a countdown in timer, which start_talking refills.
 * dialogue_seen is a latch that lets one dialogue trigger a single automatic start; it is released
 * only by a step that finds no dialogue running.
 */
#include "Software/Code/world/scene_actors/TalkAnimator.h"

#include "Software/Code/kit/characters/SceneConversation.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace qwv2::talk_animator {

using qwv2::characters::dialogue_running;

constexpr double kTalkSpeed = 0.25;
constexpr double kTalkSteps = 200;

void start_talking(GMLInstance* self)
{
    set(self, VariableId::dialogue_seen, 1);
    set(self, VariableId::timer, kTalkSteps);
    set(self, Builtin::image_speed, kTalkSpeed);
}

// The latch starts set, so a dialogue already running at creation does not refill the timer.
void talk_animator_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, kTalkSpeed);
    set(self, VariableId::timer, kTalkSteps);
    set(self, VariableId::dialogue_seen, 1);
}

void talk_animator_left_press(GMLInstance* self, GMLInstance*)
{
    if (dialogue_running()) start_talking(self);
}

void talk_animator_step(GMLInstance* self, GMLInstance*)
{
    const double left = get(self, VariableId::timer);
    if (left > 0) {
        set(self, VariableId::timer, left - 1);
    } else {
        set(self, Builtin::image_speed, 0);
    }
    const bool talking = dialogue_running();
    if (!talking) set(self, VariableId::dialogue_seen, 0);
    // Comes after the countdown, so a restart overrides the speed of 0 set above, and before the
    // companion is given the final speed.
    if (talking && get(self, VariableId::dialogue_seen) == 0) start_talking(self);
    if (GMLInstance* companion = first_instance(ObjectId::object_1031))
        set(companion, Builtin::image_speed, get(self, Builtin::image_speed));
}

}  // namespace qwv2::talk_animator
