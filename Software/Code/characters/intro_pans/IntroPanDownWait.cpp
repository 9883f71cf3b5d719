/*
 * Runs its phases strictly one after another, with state closing the sequence once the title card
 * has been cued.
 */
#include "Software/Code/characters/intro_pans/IntroPanDownWait.h"

#include "Software/Code/characters/intro_pans/IntroPanCue.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::VariableId;

constexpr double kPanDownWaitSpeed = 0.1;
constexpr double kPanDownWaitSteps = 180;
constexpr double kPanDownWaitBottom = 180;

}  // namespace

void objIntroPanDownWait_Create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::state, 0.0);
    set(self, Builtin::image_speed, kPanDownWaitSpeed);
    set(self, VariableId::countdown, kPanDownWaitSteps);
}

void objIntroPanDownWait_Step(GMLInstance* self, GMLInstance*)
{
    if (get(self, VariableId::state) != 0) return;
    // The else-if chain does one thing a step, so the countdown does not start until the camera
    // has arrived. From a top of 0, that is 180 steps of panning, 180 of waiting and the cue on
    // the next.
    if (const double top = global_number(GlobalSlot::camera_top); top < kPanDownWaitBottom) {
        set_global(GlobalSlot::camera_top, top + 1.0);
    } else if (const double wait = get(self, VariableId::countdown); wait > 0) {
        set(self, VariableId::countdown, wait - 1.0);
    } else {
        qwv2::player::cue_scene_title_card(self);
    }
}
