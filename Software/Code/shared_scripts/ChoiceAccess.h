// What the camera, spawn, choice, dialogue and angle scripts do with script
// values, written once: the caller's own variables and built-ins, script
// globals, the current room, the first instance of an object, instance
// creation, and writes to another instance's built-ins through their
// setters (so the native record follows at once).
#pragma once

#include <cstdint>

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::choice {

using catalogue::GlobalSlot;
using catalogue::ObjectId;
using catalogue::VariableId;
using gml::GMLInstance;
using gml::GMLValue;

// A script value released when it goes out of scope.
class Held {
public:
    Held() { gml::value_clear(&v_); }
    explicit Held(double number) { gml::value_init_real(&v_, number); }
    ~Held() { gml::value_destroy(&v_); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    GMLValue* get() { return &v_; }
    const GMLValue* get() const { return &v_; }
    double Number() const { return gml::value_number(&v_); }

private:
    GMLValue v_;
};

// The caller's own variable (a scratch value without a caller or a slot).
GMLValue* own(GMLInstance* self, VariableId variable);
double own_number(GMLInstance* self, VariableId variable);
// A built-in variable of the caller (0 without a caller).
double builtin_number(const GMLInstance* self, int32_t builtin);

GMLValue* global(GlobalSlot slot);
double global_number(GlobalSlot slot);

// The built-in global `room`.
int32_t current_room();

// The first instance of an object (descendants included), null when the
// object has none or does not exist.
GMLInstance* first_instance(int32_t object);
inline GMLInstance* first_instance(ObjectId object) { return first_instance(catalogue::ToIndex(object)); }
bool exists(int32_t object);
inline bool exists(ObjectId object) { return exists(catalogue::ToIndex(object)); }

// instance_create: the new id (noone when nothing was made).
double create(double x, double y, int32_t object);
inline double create(double x, double y, ObjectId object) { return create(x, y, catalogue::ToIndex(object)); }

// Writes to the built-ins of the instance an id or object names, through
// the setters; nothing happens when the value names no instance.
void set_direction(double instance, double direction);
void set_speed(double instance, double speed);
void set_image_angle(double instance, double angle);
void set_image_xscale(double instance, double scale);
void set_image_yscale(double instance, double scale);
double direction_of(double instance);
// A user variable of the instance an id names.
GMLValue* variable_of(double instance, VariableId variable);

}  // namespace qwv2::choice
