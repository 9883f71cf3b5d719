/*
 * Writes a constant to the caller's variable, so repeated key events leave the same result.
 */
#include "Software/Code/kit/handlers/SetFlagHandler.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

void set_flag_handler(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::script::set(self, qwv2::catalogue::VariableId::transition_pending, 1.0);
}
