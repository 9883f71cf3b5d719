/*
 * Gives wave, and in one handler scene_state as well, a starting value of 0, so later events find
 * them set.
 */
#include "Software/Code/kit/handlers/CreateWaveZero.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

using qwv2::catalogue::VariableId;

void create_state_wave_zero(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::script::set(self, VariableId::scene_state, 0.0);
    gml::script::set(self, VariableId::wave, 0.0);
}

void create_wave_zero(gml::GMLInstance* self, gml::GMLInstance*) { gml::script::set(self, VariableId::wave, 0.0); }
