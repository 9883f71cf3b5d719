/*
 * Gives the shared scripts plain numbers and pointers in place of the runtime's script values.
 * Arguments are wrapped in Held, passed to the runtime and released on return. No state is kept
 * here: everything read or written lives in the runtime's globals and instances. The setters for
 * another instance all pass through write_builtin, which first resolves the instance and then
 * writes.
 */
#include "Software/Code/shared_scripts/ChoiceAccess.h"

#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/object/InstanceResolve.h"
#include "runekiln/lib/value/VariableRef.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "runekiln/lib/variables/VariableAccess.h"
#include "runekiln/lib/variables/VariableWrites.h"

namespace qwv2::choice {

GMLValue* own(GMLInstance* self, VariableId variable)
{
    // A scratch slot stands in for the missing caller, so code that writes through the result
    // needs no check of its own.
    if (self == nullptr) return gml::scratch_variable_slot();
    return gml::instance_user_slot(self, catalogue::ToIndex(variable));
}

double own_number(GMLInstance* self, VariableId variable) { return gml::value_number(own(self, variable)); }

double builtin_number(const GMLInstance* self, int32_t builtin)
{
    // Reads the built-in's slot directly; the 0 for a missing caller cannot be told from a stored
    // 0.
    return self ? gml::value_number(self->Slot(builtin)) : 0.0;
}

GMLValue* global(GlobalSlot slot)
{
    gml::GlobalVariables& globals = gml::global_variables();
    return gml::global_variable_slot(globals.values, globals.count, catalogue::ToIndex(slot));
}

double global_number(GlobalSlot slot) { return gml::value_number(global(slot)); }

int32_t current_room() { return gml::room_global(); }

GMLInstance* first_instance(int32_t object)
{
    // Negative numbers are the script language's special instance names, such as self or noone, so
    // they are turned away before the runtime can resolve them as such.
    if (object < 0) return nullptr;
    Held value(object);
    return gml::value_to_instance(value.get());
}

bool exists(int32_t object)
{
    // The same refusal of negative values as in first_instance, so both agree on them.
    if (object < 0) return false;
    Held value(object);
    Held result;
    gml::instance_exists(result.get(), value.get());
    return result.Number() != 0.0;
}

// Returns the id as a number, not a pointer; a caller that needs the instance has to resolve the
// id.
double create(double x, double y, int32_t object)
{
    Held vx(x);
    Held vy(y);
    Held vo(object);
    Held id;
    gml::instance_create(id.get(), vx.get(), vy.get(), vo.get());
    return id.Number();
}

namespace {

using Accessor = gml::VariableRef* (*)(gml::VariableRef*, const GMLValue*);
using Setter = gml::VariableRef* (*)(gml::VariableRef*, const GMLValue*);

// The accessor points ref at the built-in of the named instance and the setter writes through it.
// The two are passed separately, so each caller must supply a pair for the same built-in.
void write_builtin(double instance, Accessor accessor, Setter setter, double number)
{
    Held target(instance);
    gml::VariableRef ref;
    accessor(&ref, target.get());
    if (ref.owner == nullptr) return;  // names no instance
    Held value(number);
    setter(&ref, value.get());
}

}  // namespace

void set_direction(double instance, double direction)
{
    write_builtin(instance, &gml::ref_direction_of, &gml::set_direction_via_ref, direction);
}

void set_speed(double instance, double speed)
{
    write_builtin(instance, &gml::ref_speed_of, &gml::set_speed_via_ref, speed);
}

void set_image_angle(double instance, double angle)
{
    write_builtin(instance, &gml::ref_image_angle_of, &gml::set_image_angle_via_ref, angle);
}

void set_image_xscale(double instance, double scale)
{
    write_builtin(instance, &gml::ref_image_xscale_of, &gml::set_image_xscale_via_ref, scale);
}

void set_image_yscale(double instance, double scale)
{
    write_builtin(instance, &gml::ref_image_yscale_of, &gml::set_image_yscale_via_ref, scale);
}

double direction_of(double instance)
{
    Held target(instance);
    gml::VariableRef ref;
    gml::ref_direction_of(&ref, target.get());
    // Reading needs no setter, so the slot is used directly; an instance that is not found reads
    // as direction 0.
    return ref.slot ? gml::value_number(ref.slot) : 0.0;
}

GMLValue* variable_of(double instance, VariableId variable)
{
    Held target(instance);
    // No check is made here: the pointer from other_user_slot is passed on as it comes.
    return gml::other_user_slot(target.get(), catalogue::ToIndex(variable));
}

}  // namespace qwv2::choice
