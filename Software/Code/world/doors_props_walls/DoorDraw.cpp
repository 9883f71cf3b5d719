/*
 * Sets the starting state of one kind of plain door.
 */
#include "Software/Code/world/doors_props_walls/DoorDraw.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;
using namespace qwv2::catalogue;

// The shift adds to the placed x: 100 becomes 105, and another run would give 110.
void plain_door_c_create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::swing_speed, 0.0);
    set(self, Builtin::x, get(self, Builtin::x) + 5.0);
    set(self, VariableId::pushed, 0.0);
    set(self, VariableId::start_solid, get(self, Builtin::solid));
}
