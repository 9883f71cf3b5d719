/*
 * Holds a prop on its current frame from its creation by setting image_speed to 0; one of the two
 * handlers also starts the prop's state at 0.
 */
#include "Software/Code/static_props/SharedPropHandlers.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

using gml::script::Builtin;

void prop_stop_animation(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::script::set(self, Builtin::image_speed, 0.0);
}

void prop_create_still_state(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::script::set(self, Builtin::image_speed, 0.0);
    gml::script::set(self, qwv2::catalogue::VariableId::state, 0.0);
}
