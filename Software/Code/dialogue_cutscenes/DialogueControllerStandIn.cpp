/*
 * Keeps the instance alive for a counted number of steps and lets a click end it sooner. Create
 * has to run first, since the step reads countdown before writing it.
 */
#include "Software/Code/dialogue_cutscenes/DialogueControllerStandIn.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

constexpr double kDialogueStandInSteps = 60.0;

}  // namespace

void dialogue_controller_stand_in_create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::countdown, kDialogueStandInSteps);
}

void dialogue_controller_stand_in_step(GMLInstance* self, GMLInstance*)
{
    // The first step takes 60 to 59; the 60th reaches 0 and destroys.
    const double left = get(self, VariableId::countdown) - 1.0;
    set(self, VariableId::countdown, left);
    if (left <= 0.0) gml::instance_destroy(self);
}

void dialogue_controller_stand_in_click(GMLInstance* self, GMLInstance*) { gml::instance_destroy(self); }
