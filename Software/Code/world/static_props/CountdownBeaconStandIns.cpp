/*
 * Zeroes the countdown and beacon variables at creation, then waits each step for both fade values
 * to equal exactly 1 before it swaps the first player instance for a dead body. Nothing here
 * raises the fades, so other code has to.
 */
#include "Software/Code/world/static_props/CountdownBeaconStandIns.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr VariableId kCountdownStart[] = {VariableId::countdown_minutes, VariableId::countdown_seconds,
                                          VariableId::fade_in_fast, VariableId::fade_in_slow};

}  // namespace

void objCountdownTimer_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    for (VariableId v : kCountdownStart) set(self, v, 0);
}

void objCountdownTimer_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (get(self, VariableId::fade_in_fast) != 1 || get(self, VariableId::fade_in_slow) != 1) return;
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr) return;
    // The body comes first because its position is read from the player, which the next line
    // destroys.
    create(get(player, Builtin::x), get(player, Builtin::y), ObjectId::objDeadBody);
    gml::instance_destroy(player);
}

void objLightBeacon_Create(gml::GMLInstance* self, gml::GMLInstance*) { set(self, VariableId::wave, 0); }
