// Accessors of instance and global variables. Compiled code asks for a
// reference to a variable's slot, then assigns, adds or compares through it
// (VariableWrites.h). ref_<variable> (self) refers to self's slot;
// ref_<variable>_of (value) to the slot of the instance the value names.
//
// A value that names no instance (noone, a freed instance, an object
// without instances), and a user variable an instance has no slot left for,
// give a reference to a scratch value with no owner: it reads as the real 0
// and whatever is written to it is dropped.
#pragma once

#include <cstdint>

#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/value/VariableRef.h"

namespace gml {

class GMLInstance;

// Slot of a user variable (id 48 and up), given a slot on first use.
GMLValue* instance_user_slot(GMLInstance* instance, int32_t variableId);
// instance_user_slot of the instance the value names.
GMLValue* other_user_slot(const GMLValue* value, int32_t variableId);
// The global variable of an id in a table of count values.
GMLValue* global_variable_slot(GMLValue* table, int32_t count, int32_t variableId);

// The scratch slot (reset to the real 0 on every hand-out).
GMLValue* scratch_variable_slot();

#define RK_REF_ACCESSOR(name) VariableRef* ref_##name(VariableRef* out, GMLInstance* self);
#define RK_REF_ACCESSOR_OF(name) VariableRef* ref_##name##_of(VariableRef* out, const GMLValue* value);

RK_REF_ACCESSOR(depth)
RK_REF_ACCESSOR(direction)
RK_REF_ACCESSOR(friction)
RK_REF_ACCESSOR(gravity)
RK_REF_ACCESSOR(gravity_direction)
RK_REF_ACCESSOR(hspeed)
RK_REF_ACCESSOR(id)
RK_REF_ACCESSOR(image_alpha)
RK_REF_ACCESSOR(image_angle)
RK_REF_ACCESSOR(image_blend)
RK_REF_ACCESSOR(image_index)
RK_REF_ACCESSOR(image_speed)
RK_REF_ACCESSOR(image_xscale)
RK_REF_ACCESSOR(image_yscale)
RK_REF_ACCESSOR(mask_index)
RK_REF_ACCESSOR(object_index)
RK_REF_ACCESSOR(path_index)
RK_REF_ACCESSOR(path_position)
RK_REF_ACCESSOR(path_speed)
RK_REF_ACCESSOR(persistent)
RK_REF_ACCESSOR(solid)
RK_REF_ACCESSOR(sprite_height)
RK_REF_ACCESSOR(sprite_index)
RK_REF_ACCESSOR(sprite_width)
RK_REF_ACCESSOR(visible)
RK_REF_ACCESSOR(vspeed)
RK_REF_ACCESSOR(x)
RK_REF_ACCESSOR(y)

RK_REF_ACCESSOR_OF(alarm)
RK_REF_ACCESSOR_OF(depth)
RK_REF_ACCESSOR_OF(direction)
RK_REF_ACCESSOR_OF(friction)
RK_REF_ACCESSOR_OF(hspeed)
RK_REF_ACCESSOR_OF(id)
RK_REF_ACCESSOR_OF(image_alpha)
RK_REF_ACCESSOR_OF(image_angle)
RK_REF_ACCESSOR_OF(image_blend)
RK_REF_ACCESSOR_OF(image_index)
RK_REF_ACCESSOR_OF(image_speed)
RK_REF_ACCESSOR_OF(image_xscale)
RK_REF_ACCESSOR_OF(image_yscale)
RK_REF_ACCESSOR_OF(mask_index)
RK_REF_ACCESSOR_OF(object_index)
RK_REF_ACCESSOR_OF(persistent)
RK_REF_ACCESSOR_OF(solid)
RK_REF_ACCESSOR_OF(speed)
RK_REF_ACCESSOR_OF(sprite_index)
RK_REF_ACCESSOR_OF(visible)
RK_REF_ACCESSOR_OF(vspeed)
RK_REF_ACCESSOR_OF(x)
RK_REF_ACCESSOR_OF(y)

#undef RK_REF_ACCESSOR
#undef RK_REF_ACCESSOR_OF

// The whole alarm variable; element 0 is first refreshed from alarm 0.
VariableRef* ref_alarm(VariableRef* out, GMLInstance* self);
// Element `index` of the alarm variable (-1 means alarm 0), refreshed from
// that alarm's remaining steps.
VariableRef* ref_alarm_at(VariableRef* out, const VariableRef* alarm, int32_t index);
// speed, refreshed first: 0 while path_index names a path, else its own
// scalar view.
VariableRef* ref_speed(VariableRef* out, GMLInstance* self);

// Scalar views of motion slots as doubles.
double read_x(const GMLInstance* self);
double read_y(const GMLInstance* self);
double read_speed(const GMLInstance* self);
double read_hspeed(const GMLInstance* self);
double read_vspeed(const GMLInstance* self);

class Path;
// The path that path_index names in the path pool, or null.
Path* instance_path(const GMLInstance* self);

}  // namespace gml
