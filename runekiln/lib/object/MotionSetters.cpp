/*
 * Writes the motion variables in an instance's slots and derives the hspeed/vspeed pair from speed
 * and direction, or the other way round. The slots are written first, and each setter ends by
 * copying all four numbers from them into the core. A null instance is ignored.
 */
#include "runekiln/lib/object/MotionSetters.h"

#include <cmath>

#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"

namespace gml {

namespace {

bool follows_path(const GMLInstance* self) { return value_number(self->Slot(kVarPathIndex)) >= 0.0; }

void store(GMLInstance* self, int32_t variable, double number) { value_set_real(self->Slot(variable), number); }

double number(const GMLInstance* self, int32_t variable) { return value_number(self->Slot(variable)); }

// Copies the four motion numbers into the core.
void mirror_motion(GMLInstance* self)
{
    GMLInstanceCore* core = self->core;
    if (!core) return;
    core->speed = number(self, kVarSpeed);
    core->hspeed = number(self, kVarHSpeed);
    core->vspeed = number(self, kVarVSpeed);
    core->direction = number(self, kVarDirection);
}

// Direction is left alone, so an instance on a path keeps its heading while its speed is 0.
void stop_motion(GMLInstance* self)
{
    store(self, kVarSpeed, 0.0);
    store(self, kVarHSpeed, 0.0);
    store(self, kVarVSpeed, 0.0);
}

}  // namespace

void set_direction(GMLInstance* self, const GMLValue* value)
{
    if (!self) return;
    // With fmod, 725 becomes 5 and -90 stays -90, which the next line turns into 270.
    double d = std::fmod(value_number(value), 360.0);
    if (d < 0.0) d += 360.0;
    store(self, kVarDirection, d);
    if (!follows_path(self)) {
        double speed = number(self, kVarSpeed);
        store(self, kVarHSpeed, lengthdir_x(speed, d));
        store(self, kVarVSpeed, lengthdir_y(speed, d));
    }
    mirror_motion(self);
}

void set_speed(GMLInstance* self, const GMLValue* value)
{
    if (!self) return;
    if (follows_path(self)) {
        stop_motion(self);
    } else {
        double speed = value_number(value);
        double direction = number(self, kVarDirection);
        store(self, kVarSpeed, speed);
        store(self, kVarHSpeed, lengthdir_x(speed, direction));
        store(self, kVarVSpeed, lengthdir_y(speed, direction));
    }
    mirror_motion(self);
}

void set_hspeed_vspeed(GMLInstance* self, const GMLValue* h, const GMLValue* v)
{
    if (!self) return;
    if (follows_path(self)) {
        stop_motion(self);
    } else {
        // Both arguments are read before the first store, so an argument that points at one of
        // these slots still gives its old value. For 3 and 4 the stored speed is 5.
        double hspeed = value_number(h);
        double vspeed = value_number(v);
        store(self, kVarHSpeed, hspeed);
        store(self, kVarVSpeed, vspeed);
        store(self, kVarSpeed, point_distance(0.0, 0.0, hspeed, vspeed));
        store(self, kVarDirection, point_direction(0.0, 0.0, hspeed, vspeed));
    }
    mirror_motion(self);
}

void motion_add(GMLInstance* self, const GMLValue* direction, const GMLValue* speed)
{
    if (!self) return;
    // Read up front because the first setter call below rewrites the speed and direction slots,
    // which the arguments may point at.
    double d = value_number(direction);
    double s = value_number(speed);

    value_add_assign_real(self->Slot(kVarHSpeed), lengthdir_x(s, d));
    GMLValue h, v;
    value_init_real(&h, number(self, kVarHSpeed));
    value_init_real(&v, number(self, kVarVSpeed));
    set_hspeed_vspeed(self, &h, &v);

    // On a path the first setter call has already zeroed vspeed; this sum is then zeroed again by
    // the second call.
    value_add_assign_real(self->Slot(kVarVSpeed), lengthdir_y(s, d));
    value_init_real(&h, number(self, kVarHSpeed));
    value_init_real(&v, number(self, kVarVSpeed));
    set_hspeed_vspeed(self, &h, &v);
}

}  // namespace gml
