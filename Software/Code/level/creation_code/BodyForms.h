// The statements creation-code bodies are made of, one function per form.
// A body is a function (self, other): an instance body runs with the placed
// instance as both, right after every placed instance of the room entry
// exists and before any create event; a room body runs with two blank
// records after the create events and before room start. Bodies write what
// lasts into instances and globals; the blank records of a room body are
// gone when it returns.
//
// Objects, sprites and rooms are named by catalogue id and read through
// their resource constants (bound at game start), never as numbers.
#pragma once

#include <cstdint>

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/Truncate.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"

namespace qwv2::creation_code {

using catalogue::GlobalSlot;
using catalogue::ObjectId;
using catalogue::RoomId;
using catalogue::SpriteId;
using catalogue::VariableId;
using gml::GMLInstance;
using gml::GMLValue;
using gml::script::Builtin;

// --- resource constants -----------------------------------------------------------

// The bound constant of a room, sprite or object (Undefined before game
// start, or when the data lacks the resource; it then reads as 0).
const GMLValue* room_constant(RoomId room);
double sprite_constant(SpriteId sprite);
double object_constant(ObjectId object);

// --- form 1: a built-in variable, through its setter and change hook --------------

void set_builtin(GMLInstance* self, Builtin variable, double value);
// depth: truncated, the instance re-sorted in the draw order when it changed.
void set_depth(GMLInstance* self, double depth);
// sprite_index from a sprite constant.
void set_sprite(GMLInstance* self, SpriteId sprite);

// --- form 2: a compound assignment on a built-in (image_xscale, image_yscale,
// x, y), the hook run once --------------------------------------------------------

void add_to_builtin(GMLInstance* self, Builtin variable, double amount);

// --- form 3: a user variable of self (element 0; a slot on first use) -------------

void set_variable(GMLInstance* self, VariableId variable, double value);
// A copy of a value (strings and arrays shared by reference).
void set_variable_value(GMLInstance* self, VariableId variable, const GMLValue* value);
// From one of self's built-ins (rect_left = x).
void set_variable_from(GMLInstance* self, VariableId variable, Builtin source);

// --- form 4: an element of a user variable of self --------------------------------

void set_element(GMLInstance* self, VariableId variable, uint32_t index, double value);

// --- form 5: another instance, the first of an object ----------------------------
// Through the runtime's guarded path: an object without an instance reads 0
// and takes no write.

double object_x(ObjectId object);
double object_y(ObjectId object);
void set_variable_of(ObjectId object, VariableId variable, double value);

// --- form 6: script globals (element 0 where a global holds an array) -------------

// The script-access reads and writes of a global, by slot.
using gml::script::global_number;
using gml::script::set_global;
void set_global_value(GlobalSlot global, const GMLValue* value);
// Element `index` of a global, made undefined (and the global an array)
// when it does not exist yet.
GMLValue* global_element(GlobalSlot global, uint32_t index);

// --- form 7: tests ----------------------------------------------------------------

// Exact comparison of the difficulty mode (global #936): a mode other than 0
// and 1 matches neither test.
bool mode_is(double mode);
// The current room against a room constant, truncated toward zero.
bool room_is(RoomId room);
// A value is true when it is above 0.
constexpr bool truthy(double value) { return value > 0; }

// --- form 8: the stretch loop -----------------------------------------------------

// while place_free(x + dx, y + dy): scale += 0.25, the scale on the probe's
// axis (image_xscale for a probe along x, image_yscale along y). Bounded: it
// ends at the first answer of 0 (the scale is then the first at which the
// shape, moved by the probe, meets a solid instance); at once when self has
// no collision shape (place_free would answer 1 for ever); and when the
// shape's box has grown past the room's width or height with no solid met,
// in which case the scale goes back to its placed value. The position never
// moves.
void stretch_until_solid(GMLInstance* self, GMLInstance* other, double dx, double dy);

// --- form 9: with loops -----------------------------------------------------------

// `with` over the instances of an object and its descendants: visit(instance).
template <class Visit>
void with_object(ObjectId object, Visit visit)
{
    gml::script::with_object(gml::truncate_to_int32(object_constant(object)), visit);
}

// --- form 10: calls ---------------------------------------------------------------

// A script that takes the calling pair and no argument; its result is
// released.
using ScriptFunction = GMLValue* (*)(GMLValue* result, GMLInstance* self, GMLInstance* other);
void call_script(ScriptFunction script, GMLInstance* self, GMLInstance* other);
// A built-in without arguments.
using NativeFunction = GMLValue* (*)(GMLValue* result);
void call_native(NativeFunction native);

// --- form 11: values the bodies compute -------------------------------------------

// room_next / room_previous of the current room (-1 outside the order).
double next_room();
double previous_room();
double room_width();
double room_height();
double random(double n);
// The direction from self towards the first instance of an object (0 when
// the object has none: the guarded read of form 5 gives its position 0).
double direction_to(GMLInstance* self, ObjectId object);

}  // namespace qwv2::creation_code
