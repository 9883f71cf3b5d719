/*
 * Turns the prop to a random angle below 360 degrees and freezes its animation, once, at creation.
 */
#include "Software/Code/world/doors_props_walls/RandomAngleProp.h"

#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

void random_angle_prop_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace gml::script;
    set(self, Builtin::image_angle, gml::random_real(360));
    set(self, Builtin::image_speed, 0.0);
}
