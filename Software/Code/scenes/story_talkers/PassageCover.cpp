/*
 * Turns the cover by its current speed, in degrees a step, so it stops turning when it stops
 * moving.
 */
#include "Software/Code/scenes/story_talkers/PassageCover.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;

void objPassageCover_Step(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_angle, get(self, Builtin::image_angle) + get(self, Builtin::speed));
}
