/*
 * Zeroes scene_state at creation, then adds the built-in speed to image_angle each step, so speed
 * 2 turns the cover 2 degrees.
 */
#include "Software/Code/world/animated_props/PassageCover.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;

void objPassageCover_Create(GMLInstance* self, GMLInstance*)
{
    set(self, qwv2::catalogue::VariableId::scene_state, 0.0);
}

void objPassageCover_Step(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_angle, get(self, Builtin::image_angle) + get(self, Builtin::speed));
}
