/*
 * Gives player-side code plain doubles in place of the runtime's script values. Reads take a slot,
 * a builtin's result or a controller variable and convert it; the one write goes through a
 * variable reference. Nothing is cached, so each call sees the state of that moment.
 */
#include "Software/Code/kit/characters/PlayerObjectSupport.h"

#include "catalogue/InstanceVariables.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/VariableAccess.h"
#include "runekiln/lib/variables/VariableWrites.h"

namespace qwv2::player {

double persistent_of(gml::GMLInstance* self) { return gml::value_number(self->Slot(gml::kVarPersistent)); }

void set_persistent(gml::GMLInstance* self, double value)
{
    // The reference must be bound to self's persistent before the setter runs, since the setter
    // finds its instance through it.
    gml::VariableRef ref;
    gml::script::Value number(value);
    gml::set_persistent_via_ref(gml::ref_persistent(&ref, self), number);
}

double instance_count(catalogue::ObjectId object)
{
    gml::script::Value index(catalogue::ToIndex(object)), count;
    gml::instance_number(count.out(), index);
    return count.Number();
}

double room_change_pending()
{
    gml::GMLInstance* controller = gml::script::first_instance(catalogue::ObjectId::objGameController);
    return controller ? gml::script::get(controller, catalogue::VariableId::room_change_pending) : 0.0;
}

}  // namespace qwv2::player
