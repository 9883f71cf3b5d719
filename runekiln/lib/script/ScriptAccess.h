// What native code and tests do with script values, written once: a value
// released at the end of its scope, the caller's built-in and own
// variables (built-ins written through their setters, so the native record
// follows at once), script globals, output arguments, the instances of an
// object, and the built-in calls made on them.
//
// Variables, globals and objects are named by any id whose value is the
// runtime's index: an enum (the game names them by its catalogue's enums)
// or the index itself. Which kind of id a call takes is said by its name:
// get/set/slot take the caller's own variable, global/global_number/
// set_global a global slot, and the instance calls an object.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace gml::script {

// Code that uses this namespace names the runtime's records as it does.
using gml::GMLInstance;
using gml::GMLValue;

// An id of a variable, global or object: an enum or an integer.
template <class Id>
concept ScriptId = std::is_enum_v<Id> || std::is_integral_v<Id>;

template <ScriptId Id>
constexpr int32_t index_of(Id id)
{
    return static_cast<int32_t>(id);
}

// A script value released when it goes out of scope. It starts Undefined,
// or holding the number or text it is made with.
class Value {
public:
    Value() { value_clear(&v_); }
    Value(double number) { value_init_real(&v_, number); }     // NOLINT: reads like the script's literals
    Value(int number) : Value(static_cast<double>(number)) {}  // NOLINT
    Value(const char* text);                                   // NOLINT
    Value(const std::string& text);                            // NOLINT
    ~Value() { value_destroy(&v_); }
    Value(const Value&) = delete;
    Value& operator=(const Value&) = delete;

    GMLValue* get() { return &v_; }
    const GMLValue* get() const { return &v_; }
    // Passes as a built-in's argument: f(Value(x), Value(y)).
    operator const GMLValue*() const { return &v_; }  // NOLINT: reads like the script's arguments
    // Gives back what the value held, ready to take a built-in's result.
    GMLValue* out()
    {
        value_destroy(&v_);
        value_clear(&v_);
        return &v_;
    }

    double Number() const { return value_number(&v_); }
    ValueTag Tag() const { return value_tag(&v_); }
    bool Undefined() const { return Tag() == ValueTag::Undefined; }
    // The text a String holds; "<not a string>" for any other value.
    std::string Text() const;

private:
    GMLValue v_;
};

// Built-in variables of an instance that native code reads and writes.
enum class Builtin {
    x,
    y,
    speed,
    direction,
    solid,
    mask_index,
    image_xscale,
    image_yscale,
    image_angle,
    image_index,
    image_speed,
    sprite_index,
    visible,
    path_index,
    path_position,
    path_speed,
    object_index,
    id,
    hspeed,
    image_alpha,
    sprite_width,
    sprite_height,
};

// A built-in of the caller (0 without a caller), and its write through the
// variable's setter (object_index, id, image_alpha, sprite_width and
// sprite_height are not written).
double get(const GMLInstance* self, Builtin variable);
void set(GMLInstance* self, Builtin variable, double value);

// An id of the caller's own variables (a built-in is named by Builtin).
template <class Id>
concept OwnVariableId = ScriptId<Id> && !std::is_same_v<Id, Builtin>;

// The caller's own variable, given a slot on first use (a scratch value
// without a caller or a slot left).
GMLValue* own_slot(GMLInstance* self, int32_t variable);
template <OwnVariableId Id>
GMLValue* slot(GMLInstance* self, Id variable)
{
    return own_slot(self, index_of(variable));
}
template <OwnVariableId Id>
double get(GMLInstance* self, Id variable)
{
    return value_number(slot(self, variable));
}
template <OwnVariableId Id>
void set(GMLInstance* self, Id variable, double value)
{
    value_set_real(slot(self, variable), value);
}

// A script global by its slot (a scratch value when the table does not
// hold the slot, the bound storage when the slot is bound).
GMLValue* global_slot(int32_t slot);
// Makes a low script global slot stand for another value of the runtime:
// reading or writing the slot reads or writes that value. The game's camera
// rectangle is such a case: its four slots are the room's per-view arrays,
// so a script that moves element 0 moves view 0. Slots from 0 to
// kBindableGlobalSlots - 1 can be bound; others, and a null storage
// (which unbinds), are ignored. The storage must outlive the binding.
inline constexpr int32_t kBindableGlobalSlots = 32;
void bind_global_slot(int32_t slot, GMLValue* storage);
void unbind_global_slots();
template <ScriptId Id>
GMLValue* global(Id slot)
{
    return global_slot(index_of(slot));
}
template <ScriptId Id>
double global_number(Id slot)
{
    return value_number(global(slot));
}
template <ScriptId Id>
void set_global(Id slot, double value)
{
    value_set_real(global(slot), value);
}

// Writes element 0 of a native's output argument (nothing without one).
void set_out(GMLValue* out, double number);

// The built-in global `room`.
int32_t current_room();

// The first active instance of an object (descendants included), null when
// it has none or does not exist.
GMLInstance* first_instance(int32_t object);
template <ScriptId Id>
GMLInstance* first_instance(Id object)
{
    return first_instance(index_of(object));
}

// As instance_exists answers: an object (descendants included) with an
// instance, or the id of a live instance.
bool exists(const GMLValue* objectOrInstance);
bool exists(int32_t objectOrInstance);
template <ScriptId Id>
bool exists(Id object)
{
    return exists(index_of(object));
}

// The parent of an object, -1 when none.
int32_t object_parent(int32_t object);

// Runs visit(instance) for every active instance of the object and of its
// descendants, in list order, as a `with` does.
using InstanceVisitor = void (*)(GMLInstance* instance, void* context);
void visit_object(int32_t object, InstanceVisitor visitor, void* context);
template <ScriptId Id, class Visit>
void with_object(Id object, Visit visit)
{
    visit_object(
        index_of(object), [](GMLInstance* instance, void* context) { (*static_cast<Visit*>(context))(instance); },
        &visit);
}

// Sets the solidity of every live instance of the object and of its
// descendants (value and native record), as a `with` over the object that
// assigns `solid` does; a walk of the object's list that changes no list.
void set_solid_all(int32_t object, int32_t solid);
template <ScriptId Id>
void set_solid_all(Id object, int32_t solid)
{
    set_solid_all(index_of(object), solid);
}

// A bulk switch of solidity, as set_solid_all makes it.
struct SolidSwitch {
    int32_t object;
    int32_t solid;
};
// The solidity the switches, made in order, would give each object's
// instances: per object, the last switch on it or on an ancestor (0 or 1),
// or -1 where none reaches it and each instance keeps its own.
std::vector<int8_t> solidity_after_switches(const SolidSwitch* switches, size_t count);
// While it lives, the free-space tests (place_free and the other solid-only
// queries) see the solidity of a view made by solidity_after_switches, as if
// its switches had been made, and no instance's solidity is written. The
// view must outlive it; views do not nest.
class SolidityView {
public:
    explicit SolidityView(const std::vector<int8_t>& view);
    ~SolidityView();
    SolidityView(const SolidityView&) = delete;
    SolidityView& operator=(const SolidityView&) = delete;
};

// instance_create: the new id (noone when nothing was made).
double create(double x, double y, int32_t object);
template <ScriptId Id>
double create(double x, double y, Id object)
{
    return create(x, y, index_of(object));
}

// Writes to the built-ins of the instance an id or object names, through
// the setters; nothing happens when the value names no instance.
void set_direction(double instance, double direction);
void set_speed(double instance, double speed);
void set_image_angle(double instance, double angle);
void set_image_xscale(double instance, double scale);
void set_image_yscale(double instance, double scale);
// The instance an id or object names (the object's first), or null.
GMLInstance* instance_of(double instance);
// The direction of the instance an id names (0 when it names none).
double direction_of(double instance);
// A user variable of the instance an id names.
GMLValue* variable_of_slot(double instance, int32_t variable);
template <ScriptId Id>
GMLValue* variable_of(double instance, Id variable)
{
    return variable_of_slot(instance, index_of(variable));
}

// The caller's collision tests and path end, as the built-ins answer them.
bool place_free_at(GMLInstance* self, double x, double y);
bool place_meeting_at(GMLInstance* self, double x, double y, double objectOrInstance);
template <ScriptId Id>
bool place_meeting_at(GMLInstance* self, double x, double y, Id object)
{
    return place_meeting_at(self, x, y, static_cast<double>(index_of(object)));
}
void end_path(GMLInstance* self);

// Plays a sound when the index names one (nothing for a negative index).
void play_sound(int32_t sound);

// merge_colour over packed colours, and choose between two numbers.
double merge_colour(double from, double to, double amount);
double choose(double first, double second);

// cos and sin of an angle in degrees, read from the runtime's sine table as
// lengthdir reads it.
double cosd(double degrees);
double sind(double degrees);

}  // namespace gml::script
