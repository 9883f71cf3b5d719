// Script built-ins that create, destroy, find, count, activate and
// deactivate instances and run events directly. Each takes its arguments as
// script values (read through their scalar view), writes its result into
// caller storage and returns it; a value that names nothing gives the
// neutral result (0, -1, -4 for no instance, false).
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

class GMLInstance;

// The id constant for no instance.
constexpr double kNoone = -4.0;

// Creates an instance of the object at (x, y) and runs its create event at
// once; the new id, or noone when the object does not exist or no record is
// left.
GMLValue* instance_create(GMLValue* result, const GMLValue* x, const GMLValue* y, const GMLValue* object);

// Flags the instance destroyed, takes it out of the object lists, queues it
// for freeing, then runs its destroy event. An instance already queued is
// left alone, so the destroy event runs once even when destroy events
// destroy their own or each other's instances.
void instance_destroy(GMLInstance* instance);

GMLValue* instance_exists(GMLValue* result, const GMLValue* value);
GMLValue* instance_exists_copy(GMLValue* result, GMLValue value);
GMLValue* instance_number(GMLValue* result, const GMLValue* object);
GMLValue* instance_find(GMLValue* result, const GMLValue* object, const GMLValue* n);
GMLValue* instance_nearest(GMLValue* result, const GMLValue* x, const GMLValue* y, const GMLValue* object);
GMLValue* object_get_parent(GMLValue* result, const GMLValue* object);

void event_perform(GMLInstance* self, GMLInstance* other, const GMLValue* type, const GMLValue* subtype);
void event_inherited(GMLInstance* self, GMLInstance* other, const GMLValue* object, const GMLValue* type,
                     const GMLValue* subtype);

void instance_activate_object(const GMLValue* value);
void instance_activate_all();
void instance_deactivate_all(GMLInstance* self, const GMLValue* notme);

}  // namespace gml
