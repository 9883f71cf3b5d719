/*
 * Carries out the statements of creation-code bodies through the runtime's own accessors, so that
 * change hooks, slots and guarded reads work as they do for scripts. Catalogue ids are first
 * turned into bound resource constants, looked up anew on each call and not cached here. Built-ins
 * of self then go through setters or a VariableRef, user variables through slots, and another
 * instance through a value that holds its object's constant. The stretch loop builds on these same
 * reads and writes.
 */
#include "Software/Code/level/creation_code/BodyForms.h"

#include <algorithm>
#include <cmath>

#include "Software/Code/base/ResourceConstants.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/builtins/Truncate.h"
#include "runekiln/lib/collision/CollisionShape.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "runekiln/lib/variables/VariableAccess.h"
#include "runekiln/lib/variables/VariableWrites.h"

namespace qwv2::creation_code {

namespace {

// What an unbound or missing constant reads as.
const GMLValue& body_forms_undefined()
{
    // A single static value, so the pointer room_constant hands out stays valid after the call.
    static const GMLValue undefined{};
    return undefined;
}

double body_forms_constant(ResourceKind kind, int32_t index)
{
    const GMLValue* value = resource_constant(kind, index);
    return value ? gml::value_number(value) : 0.0;
}

// The value naming an object's first instance, as compiled code passes it
// to the accessors of another instance.
struct BodyFormsObject {
    // Looks the constant up at construction, so a BodyFormsObject made before the constants are
    // bound would name the wrong object.
    explicit BodyFormsObject(ObjectId object) { gml::value_init_real(&value, object_constant(object)); }
    GMLValue value;
};

// The collision shape place_free tests with, or null when self has none
// (place_free then answers 1).
gml::CollisionShape* body_forms_shape(GMLInstance* self)
{
    // Each link is tested before the next is followed: a null self, a missing core, a missing
    // shape, one not in use and one without a core of its own all end as null.
    gml::GMLInstanceCore* core = self ? self->core : nullptr;
    gml::CollisionShape* shape = core ? core->shape : nullptr;
    return shape && shape->inUse && shape->core ? shape : nullptr;
}

}  // namespace

const GMLValue* room_constant(RoomId room)
{
    const GMLValue* value = resource_constant(ResourceKind::Room, catalogue::ToIndex(room));
    return value ? value : &body_forms_undefined();
}

double sprite_constant(SpriteId sprite)
{
    return body_forms_constant(ResourceKind::Sprite, catalogue::ToIndex(sprite));
}

double object_constant(ObjectId object)
{
    return body_forms_constant(ResourceKind::Object, catalogue::ToIndex(object));
}

void set_builtin(GMLInstance* self, Builtin variable, double value) { gml::script::set(self, variable, value); }

void set_depth(GMLInstance* self, double depth)
{
    gml::VariableRef ref;
    gml::ref_depth(&ref, self);
    GMLValue value;
    gml::value_init_real(&value, depth);
    gml::set_depth_via_ref(&ref, &value);
}

void set_sprite(GMLInstance* self, SpriteId sprite)
{
    set_builtin(self, Builtin::sprite_index, sprite_constant(sprite));
}

void add_to_builtin(GMLInstance* self, Builtin variable, double amount)
{
    gml::VariableRef ref;
    GMLValue value;
    gml::value_init_real(&value, amount);
    // The five listed variables take the amount in one call through their reference. The others
    // are read, added to and written back: a direction of 90 with an amount of 45 is set to 135.
    switch (variable) {
    case Builtin::x:
        gml::add_to_x_via_ref(gml::ref_x(&ref, self), &value);
        return;
    case Builtin::y:
        gml::add_to_y_via_ref(gml::ref_y(&ref, self), &value);
        return;
    case Builtin::image_xscale:
        gml::add_to_image_xscale_via_ref(gml::ref_image_xscale(&ref, self), &value);
        return;
    case Builtin::image_yscale:
        gml::add_to_image_yscale_via_ref(gml::ref_image_yscale(&ref, self), &value);
        return;
    case Builtin::image_angle:
        gml::add_to_image_angle_via_ref(gml::ref_image_angle(&ref, self), &value);
        return;
    default:
        set_builtin(self, variable, gml::script::get(self, variable) + amount);
        return;
    }
}

void set_variable(GMLInstance* self, VariableId variable, double value)
{
    gml::value_set_real(gml::script::slot(self, variable), value);
}

void set_variable_value(GMLInstance* self, VariableId variable, const GMLValue* value)
{
    // Writes element 0, so a variable that already holds an array has its first element replaced.
    gml::value_set(gml::value_element(gml::script::slot(self, variable), 0), value);
}

void set_variable_from(GMLInstance* self, VariableId variable, Builtin source)
{
    set_variable(self, variable, gml::script::get(self, source));
}

void set_element(GMLInstance* self, VariableId variable, uint32_t index, double value)
{
    gml::value_set_real(gml::value_element(gml::script::slot(self, variable), index), value);
}

double object_x(ObjectId object)
{
    BodyFormsObject named(object);
    gml::VariableRef ref;
    return gml::value_number(gml::ref_x_of(&ref, &named.value)->slot);
}

double object_y(ObjectId object)
{
    BodyFormsObject named(object);
    gml::VariableRef ref;
    return gml::value_number(gml::ref_y_of(&ref, &named.value)->slot);
}

void set_variable_of(ObjectId object, VariableId variable, double value)
{
    BodyFormsObject named(object);
    gml::value_set_real(gml::other_user_slot(&named.value, catalogue::ToIndex(variable)), value);
}

void set_global_value(GlobalSlot global, const GMLValue* value)
{
    gml::value_set(gml::value_element(gml::script::global(global), 0), value);
}

GMLValue* global_element(GlobalSlot global, uint32_t index)
{
    return gml::value_element(gml::script::global(global), index);
}

bool mode_is(double mode) { return global_number(GlobalSlot::hard_mode) == mode; }

bool room_is(RoomId room)
{
    // The current room is an integer, so the constant is cut to one before the comparison. An
    // unbound constant reads as 0 and is compared as room index 0.
    return gml::script::current_room() == gml::truncate_to_int32(gml::value_number(room_constant(room)));
}

void stretch_until_solid(GMLInstance* self, GMLInstance* other, double dx, double dy)
{
    // Only one scale ever grows. With both offsets nonzero the probe still moves on both axes, but
    // dx decides and image_xscale is the one stretched.
    const Builtin scale = dx != 0 ? Builtin::image_xscale : Builtin::image_yscale;
    gml::CollisionShape* shape = body_forms_shape(self);
    if (!shape) return;
    // Kept for the way out without a solid, which must undo every step taken so far.
    const double placed = gml::script::get(self, scale);
    const double width = room_width();
    const double height = room_height();
    // A shape whose box does not grow with its scale (a box one pixel
    // across at the origin) is stopped by the count of passes instead: past
    // it, any box that grows would be wider than the room.
    const double passes = 4.0 * std::max(width, height) + 4.0;
    (void)other;
    // The test comes before the first step, so a shape that already meets a solid keeps its placed
    // scale. Placed at 1 and free at 1 and 1.25 but not at 1.5, the instance ends at 1.5. In a
    // room of 640 by 480 the limit is 4 * 640 + 4 = 2564 passes, which is 641 units of scale.
    for (double pass = 0; gml::script::place_free_at(self, gml::script::get(self, Builtin::x) + dx,
                                                     gml::script::get(self, Builtin::y) + dy);
         ++pass) {
        // Asked for again on each pass, because the step below changes the scale the box depends
        // on.
        const gml::ShapeBox box = shape->Box();
        // The box edges are inclusive, hence the + 1: left 0 and right 639 make 640 pixels, which
        // still fits a room 640 wide, while right 640 makes 641 and ends the loop.
        if (box.right - box.left + 1 > width || box.bottom - box.top + 1 > height || pass > passes) {
            set_builtin(self, scale, placed);
            return;
        }
        // 0.25 is exact in binary, so adding it many times to a scale such as 1 gathers no
        // rounding error.
        add_to_builtin(self, scale, 0.25);
    }
}

void call_script(ScriptFunction script, GMLInstance* self, GMLInstance* other)
{
    gml::script::Value result;
    script(result.out(), self, other);
}

void call_native(NativeFunction native)
{
    gml::script::Value result;
    native(result.out());
}

double next_room()
{
    GMLValue room;
    GMLValue result;
    gml::value_init_real(&room, gml::script::current_room());
    gml::room_next(&result, &room);
    // The number has to be taken out before the release, after which result must not be read.
    // Unlike the Value in call_script, a plain GMLValue is released by hand.
    const double next = gml::value_number(&result);
    gml::value_release(&result);
    return next;
}

double previous_room()
{
    GMLValue room;
    GMLValue result;
    gml::value_init_real(&room, gml::script::current_room());
    gml::room_previous(&result, &room);
    const double previous = gml::value_number(&result);
    gml::value_release(&result);
    return previous;
}

// Reads the global on each call, so the answer belongs to the room that is current at that moment.
double room_width() { return gml::value_number(&gml::room_width_global()); }

double room_height() { return gml::value_number(&gml::room_height_global()); }

double random(double n) { return gml::random_real(n); }

// Angles run counter-clockwise from the right, with y growing downwards: from (100, 100) an object
// at (100, 50) lies at 90. Without an instance the object counts as standing at (0, 0), which from
// the same place gives 135.
double direction_to(GMLInstance* self, ObjectId object)
{
    return gml::point_direction(gml::script::get(self, Builtin::x), gml::script::get(self, Builtin::y),
                                object_x(object), object_y(object));
}

}  // namespace qwv2::creation_code
