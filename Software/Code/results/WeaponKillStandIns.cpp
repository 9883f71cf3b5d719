/*
 * Two of the three functions have empty bodies, so calling them changes nothing; the third writes
 * 0 to check_result, or does nothing for a null self.
 */
#include "Software/Code/results/WeaponKillStandIns.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

void achievement14_check(gml::GMLInstance*, gml::GMLInstance*) {}

void achievement17_count(gml::GMLInstance*) {}

void achievement14_mark_weapon(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (self != nullptr) gml::script::set(self, qwv2::catalogue::VariableId::check_result, 0.0);
}
