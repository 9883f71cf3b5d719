/*
 * Applies a script's assignment or arithmetic to the slot of a reference and then lets the rest of
 * the instance catch up. Each write helper changes the slot first and ends in follow, which passes
 * the owner and that slot to a hook; the macros only pair a variable name with its hook. Motion
 * variables use setters instead of mirrors, since speed, direction and the two components depend
 * on each other. Alarms have their own path because their steps are kept outside the slot.
 */
#include "runekiln/lib/variables/VariableWrites.h"

#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/object/MotionSetters.h"
#include "runekiln/lib/variables/VariableHooks.h"

namespace gml {

namespace {

using Hook = void (*)(GMLInstance*, const GMLValue*);

// The setter wants both components, so the new hspeed is joined by the present vspeed: writing 3
// while vspeed is 4 passes on the pair 3 and 4. The partner is first reduced to a plain real in a
// local value, apart from its slot.
void follow_hspeed(GMLInstance* owner, const GMLValue* slot)
{
    GMLValue v;
    value_init_real(&v, value_number(owner->Slot(kVarVSpeed)));
    set_hspeed_vspeed(owner, slot, &v);
}

void follow_vspeed(GMLInstance* owner, const GMLValue* slot)
{
    GMLValue h;
    value_init_real(&h, value_number(owner->Slot(kVarHSpeed)));
    set_hspeed_vspeed(owner, &h, slot);
}

// The hook reads the slot, not the operand, so this must run after the write. After an addition
// the slot holds the sum, which is what has to be mirrored.
VariableRef* follow(VariableRef* ref, Hook hook)
{
    if (ref->owner) hook(ref->owner, ref->slot);
    return ref;
}

VariableRef* set_then(VariableRef* ref, const GMLValue* value, Hook hook)
{
    value_set(ref->slot, value);
    return follow(ref, hook);
}

VariableRef* assign_then(VariableRef* ref, const VariableRef* source, Hook hook)
{
    value_assign_from_ref(ref->slot, source);
    return follow(ref, hook);
}

// Adds to whatever the slot holds at this moment. For speed that relies on the refresh in
// ref_speed: with a path in use the slot is 0, so adding 2 gives 2.
VariableRef* add_then(VariableRef* ref, const GMLValue* value, Hook hook)
{
    value_add_assign(ref->slot, value);
    return follow(ref, hook);
}

// Unlike add_then, which passes the value on as it is, this reduces it to a number first.
VariableRef* subtract_then(VariableRef* ref, const GMLValue* value, Hook hook)
{
    value_subtract_assign_real(ref->slot, value_number(value));
    return follow(ref, hook);
}

}  // namespace

VariableRef* set_via_ref(VariableRef* ref, const GMLValue* value)
{
    value_set(ref->slot, value);
    return ref;
}

// A hook must have the Hook signature. set_direction and set_speed already fit it, while hspeed
// and vspeed go through the follow adapters.
#define RK_SET_VIA(name, hook) \
    VariableRef* set_##name##_via_ref(VariableRef* ref, const GMLValue* value) { return set_then(ref, value, hook); }
RK_SET_VIA(x, sync_x)
RK_SET_VIA(y, sync_y)
RK_SET_VIA(image_xscale, sync_image_xscale)
RK_SET_VIA(image_yscale, sync_image_yscale)
RK_SET_VIA(image_angle, sync_image_angle)
RK_SET_VIA(image_index, sync_image_index)
RK_SET_VIA(mask_index, sync_mask_index)
RK_SET_VIA(sprite_index, sync_sprite_index)
RK_SET_VIA(friction, sync_friction)
RK_SET_VIA(solid, sync_solid)
RK_SET_VIA(visible, sync_visible)
RK_SET_VIA(depth, sync_depth)
RK_SET_VIA(persistent, sync_persistent)
RK_SET_VIA(direction, set_direction)
RK_SET_VIA(speed, set_speed)
RK_SET_VIA(hspeed, follow_hspeed)
RK_SET_VIA(vspeed, follow_vspeed)
#undef RK_SET_VIA

VariableRef* set_alarm_via_ref(VariableRef* ref, const GMLValue* value)
{
    // The steps are taken from the slot after the write. With index 2, writing 30.9 gives alarm 2
    // a count of 30; index -1 sets alarm 0. Without this second store the next ref_alarm or
    // ref_alarm_at would overwrite the slot with the old count.
    value_set(ref->slot, value);
    if (ref->owner)
        instance_alarm_set_steps(ref->owner->alarms, ref->index < 0 ? 0 : ref->index, value_to_int(ref->slot));
    return ref;
}

#define RK_SET_FROM(name, hook)                                                     \
    VariableRef* set_##name##_from_ref(VariableRef* ref, const VariableRef* source) \
    {                                                                               \
        return assign_then(ref, source, hook);                                      \
    }
RK_SET_FROM(x, sync_x)
RK_SET_FROM(y, sync_y)
RK_SET_FROM(image_angle, sync_image_angle)
RK_SET_FROM(image_index, sync_image_index)
RK_SET_FROM(sprite_index, sync_sprite_index)
RK_SET_FROM(direction, set_direction)
RK_SET_FROM(speed, set_speed)
#undef RK_SET_FROM

#define RK_ADD_TO(name, hook) \
    VariableRef* add_to_##name##_via_ref(VariableRef* ref, const GMLValue* value) { return add_then(ref, value, hook); }
RK_ADD_TO(x, sync_x)
RK_ADD_TO(y, sync_y)
RK_ADD_TO(image_angle, sync_image_angle)
RK_ADD_TO(image_index, sync_image_index)
RK_ADD_TO(image_xscale, sync_image_xscale)
RK_ADD_TO(image_yscale, sync_image_yscale)
RK_ADD_TO(image_alpha, sync_image_alpha)
RK_ADD_TO(hspeed, follow_hspeed)
RK_ADD_TO(speed, set_speed)
#undef RK_ADD_TO

#define RK_SUBTRACT_FROM(name, hook)                                                     \
    VariableRef* subtract_from_##name##_via_ref(VariableRef* ref, const GMLValue* value) \
    {                                                                                    \
        return subtract_then(ref, value, hook);                                          \
    }
RK_SUBTRACT_FROM(x, sync_x)
RK_SUBTRACT_FROM(y, sync_y)
RK_SUBTRACT_FROM(image_index, sync_image_index)
RK_SUBTRACT_FROM(image_xscale, sync_image_xscale)
RK_SUBTRACT_FROM(image_yscale, sync_image_yscale)
#undef RK_SUBTRACT_FROM

VariableRef* sync_sprite_index_via_ref(VariableRef* ref) { return follow(ref, sync_sprite_index); }

}  // namespace gml
