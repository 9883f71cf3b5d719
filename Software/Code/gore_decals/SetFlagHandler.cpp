/*
 * Sets transition_pending to 1 on the calling instance and does nothing else.
 */
#include "Software/Code/gore_decals/SetFlagHandler.h"

#include "Software/Code/shared_scripts/ScriptAccess.h"

void set_flag_handler(gml::GMLInstance* self, gml::GMLInstance*)
{
    qwv2::shared::set(self, qwv2::catalogue::VariableId::transition_pending, 1.0);
}
