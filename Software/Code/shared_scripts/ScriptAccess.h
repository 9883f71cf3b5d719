// What the shared gameplay scripts do with script values, written once:
// reading and writing the caller's built-in and own variables (built-ins
// through their setters, so the native record follows at once), script
// globals, the instances of an object as a `with` visits them, the first
// instance of an object, and the resources that the scripts know by name.
#pragma once

#include <cstdint>

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/value/VariableRef.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::shared {

using gml::GMLInstance;
using gml::GMLValue;
using catalogue::GlobalSlot;
using catalogue::ObjectId;
using catalogue::VariableId;

// A script value that is released when it goes out of scope.
class Value {
public:
    Value() { gml::value_clear(&v_); }
    explicit Value(double number) { gml::value_init_real(&v_, number); }
    ~Value() { gml::value_destroy(&v_); }
    Value(const Value&) = delete;
    Value& operator=(const Value&) = delete;
    GMLValue* get() { return &v_; }
    const GMLValue* get() const { return &v_; }
    double Number() const { return gml::value_number(&v_); }
    // Gives back what the value held, ready to take a built-in's result.
    GMLValue* out()
    {
        gml::value_destroy(&v_);
        gml::value_clear(&v_);
        return &v_;
    }

private:
    GMLValue v_;
};

// Built-in variables of an instance that the scripts read and write.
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
};

double get(GMLInstance* self, Builtin variable);
void set(GMLInstance* self, Builtin variable, double value);

// The caller's own variables by catalogue id.
GMLValue* slot(GMLInstance* self, VariableId variable);
double get(GMLInstance* self, VariableId variable);
void set(GMLInstance* self, VariableId variable, double value);

GMLValue* global(GlobalSlot slot);
double get(GlobalSlot slot);
void set(GlobalSlot slot, double value);

// Runs visit(instance) for every live instance of the object and of its
// descendants, in list order, as a `with` does.
template <class Visit>
void with_object(ObjectId object, Visit visit);

// Sets the solidity of every live instance of the object and of its
// descendants (value and native record), as a `with` over the object that
// assigns `solid` does; a walk of the object's list that changes no list.
void set_solid_all(ObjectId object, int32_t solid);

// The first instance of the object (descendants included), or null.
GMLInstance* first_instance(ObjectId object);
bool instance_exists(ObjectId object);
// The parent of an object, -1 when none.
int32_t object_parent(int32_t object);

// The resources the scripts name that the catalogue does not number: looked
// up by name in the loaded tables, -1 when the data lacks them.
struct NamedResources {
    int32_t sprSightMask = -1;
    int32_t sprBulletMask = -1;
    int32_t sndEnemyAlert = -1;
    int32_t sndEnemyStrike1 = -1;
    int32_t sndEnemyStrike2 = -1;
    // Glass panes and what a corpse breaks off them, and its gore scraps.
    int32_t objGlassShard = -1;
    int32_t objGlassCrumb = -1;
    int32_t objGoreScrap = -1;
    int32_t sndGlassBreak1 = -1;
    int32_t sndGlassBreak2 = -1;
    // The credits roll controller: while one exists, automatic drawing
    // stays off after a floor capture.
    int32_t objCreditsRoll = -1;
};
const NamedResources& named_resources();
// Pins the resources (tests and tools without name tables); a later lookup
// goes back to the tables once it is cleared.
void named_resources_pin(const NamedResources& resources);
void named_resources_clear();

// The caller's collision tests and path end, as the built-ins answer them.
bool place_free_at(GMLInstance* self, double x, double y);
bool place_meeting_at(GMLInstance* self, double x, double y, ObjectId object);
void end_path(GMLInstance* self);

// Plays a sound of the data when it exists.
void play_sound(int32_t sound);

// Iteration over an object's instances without the template in every file.
using InstanceVisitor = void (*)(GMLInstance* instance, void* context);
void visit_object(ObjectId object, InstanceVisitor visitor, void* context);

template <class Visit>
void with_object(ObjectId object, Visit visit)
{
    visit_object(
        object, [](GMLInstance* instance, void* context) { (*static_cast<Visit*>(context))(instance); }, &visit);
}

}  // namespace qwv2::shared
