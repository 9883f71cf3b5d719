/*
 * Turns an instance, or a value naming one, into a reference to a variable slot that scripts then
 * read or write through. Plain variables share refer_slot, while alarm and speed first bring their
 * slot up to date because its stored content may be stale. Wherever no slot can be found the
 * result is the one shared scratch value without an owner, so callers need no null check on the
 * slot. The owner in the reference is what later lets a write run its change hook.
 */
#include "runekiln/lib/variables/VariableAccess.h"

#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/object/InstanceResolve.h"
#include "runekiln/lib/paths/Path.h"

namespace gml {

namespace {

// An index of -1 stands for the variable as a whole; ref_alarm_at passes a real element number.
VariableRef* refer(VariableRef* out, GMLValue* slot, GMLInstance* owner, int32_t index = -1)
{
    out->slot = slot;
    out->owner = owner;
    out->index = index;
    return out;
}

VariableRef* refer_scratch(VariableRef* out) { return refer(out, scratch_variable_slot(), nullptr); }

VariableRef* refer_slot(VariableRef* out, GMLInstance* self, int32_t variable)
{
    if (!self) return refer_scratch(out);
    return refer(out, self->Slot(variable), self);
}

}  // namespace

// There is a single scratch value for the whole runtime. Two scratch references therefore share
// one slot, and handing out the second wipes whatever was written through the first.
GMLValue* scratch_variable_slot()
{
    static GMLValue scratch{{.real = 0.0}, ValueTag::Real};
    GMLValue zero;
    value_init_real(&zero, 0.0);
    // The scratch may still hold what an earlier reference wrote, so it is assigned over instead
    // of being initialised again.
    value_assign(&scratch, &zero);
    return &scratch;
}

// A null instance and an instance with no slot left for the id both end at the scratch slot, so
// the result is never null.
GMLValue* instance_user_slot(GMLInstance* instance, int32_t variableId)
{
    GMLValue* slot = instance ? instance->UserSlot(variableId) : nullptr;
    return slot ? slot : scratch_variable_slot();
}

GMLValue* other_user_slot(const GMLValue* value, int32_t variableId)
{
    return instance_user_slot(value_to_instance(value), variableId);
}

GMLValue* global_variable_slot(GMLValue* table, int32_t count, int32_t variableId)
{
    // Ids index the table directly from 0, unlike instance user variables, whose ids start at 48.
    // With a count of 10, ids 0 to 9 reach the table and 10 gets the scratch slot.
    if (!table || variableId < 0 || variableId >= count) return scratch_variable_slot();
    return &table[variableId];
}

#define RK_DEFINE_REF(name, variable) \
    VariableRef* ref_##name(VariableRef* out, GMLInstance* self) { return refer_slot(out, self, variable); }
#define RK_DEFINE_REF_OF(name, variable)                                  \
    VariableRef* ref_##name##_of(VariableRef* out, const GMLValue* value) \
    {                                                                     \
        return refer_slot(out, value_to_instance(value), variable);       \
    }

// alarm and speed are absent from these lists because their slots must be refreshed before a
// reference to them is handed out.
RK_DEFINE_REF(depth, kVarDepth)
RK_DEFINE_REF(direction, kVarDirection)
RK_DEFINE_REF(friction, kVarFriction)
RK_DEFINE_REF(gravity, kVarGravity)
RK_DEFINE_REF(gravity_direction, kVarGravityDirection)
RK_DEFINE_REF(hspeed, kVarHSpeed)
RK_DEFINE_REF(id, kVarId)
RK_DEFINE_REF(image_alpha, kVarImageAlpha)
RK_DEFINE_REF(image_angle, kVarImageAngle)
RK_DEFINE_REF(image_blend, kVarImageBlend)
RK_DEFINE_REF(image_index, kVarImageIndex)
RK_DEFINE_REF(image_speed, kVarImageSpeed)
RK_DEFINE_REF(image_xscale, kVarImageXScale)
RK_DEFINE_REF(image_yscale, kVarImageYScale)
RK_DEFINE_REF(mask_index, kVarMaskIndex)
RK_DEFINE_REF(object_index, kVarObjectIndex)
RK_DEFINE_REF(path_index, kVarPathIndex)
RK_DEFINE_REF(path_position, kVarPathPosition)
RK_DEFINE_REF(path_speed, kVarPathSpeed)
RK_DEFINE_REF(persistent, kVarPersistent)
RK_DEFINE_REF(solid, kVarSolid)
RK_DEFINE_REF(sprite_height, kVarSpriteHeight)
RK_DEFINE_REF(sprite_index, kVarSpriteIndex)
RK_DEFINE_REF(sprite_width, kVarSpriteWidth)
RK_DEFINE_REF(visible, kVarVisible)
RK_DEFINE_REF(vspeed, kVarVSpeed)
RK_DEFINE_REF(x, kVarX)
RK_DEFINE_REF(y, kVarY)

RK_DEFINE_REF_OF(depth, kVarDepth)
RK_DEFINE_REF_OF(direction, kVarDirection)
RK_DEFINE_REF_OF(friction, kVarFriction)
RK_DEFINE_REF_OF(hspeed, kVarHSpeed)
RK_DEFINE_REF_OF(id, kVarId)
RK_DEFINE_REF_OF(image_alpha, kVarImageAlpha)
RK_DEFINE_REF_OF(image_angle, kVarImageAngle)
RK_DEFINE_REF_OF(image_blend, kVarImageBlend)
RK_DEFINE_REF_OF(image_index, kVarImageIndex)
RK_DEFINE_REF_OF(image_speed, kVarImageSpeed)
RK_DEFINE_REF_OF(image_xscale, kVarImageXScale)
RK_DEFINE_REF_OF(image_yscale, kVarImageYScale)
RK_DEFINE_REF_OF(mask_index, kVarMaskIndex)
RK_DEFINE_REF_OF(object_index, kVarObjectIndex)
RK_DEFINE_REF_OF(persistent, kVarPersistent)
RK_DEFINE_REF_OF(solid, kVarSolid)
RK_DEFINE_REF_OF(sprite_index, kVarSpriteIndex)
RK_DEFINE_REF_OF(visible, kVarVisible)
RK_DEFINE_REF_OF(vspeed, kVarVSpeed)
RK_DEFINE_REF_OF(x, kVarX)
RK_DEFINE_REF_OF(y, kVarY)

#undef RK_DEFINE_REF
#undef RK_DEFINE_REF_OF

VariableRef* ref_alarm(VariableRef* out, GMLInstance* self)
{
    if (!self) return refer_scratch(out);
    GMLValue* alarm = self->Slot(kVarAlarm);
    // The remaining steps live in the owner's alarms and the slot is only a view of them, so
    // without this refresh a script would read an outdated count.
    value_set_int(alarm, instance_alarm_steps(self->alarms, 0));
    return refer(out, alarm, self);
}

VariableRef* ref_alarm_of(VariableRef* out, const GMLValue* value) { return ref_alarm(out, value_to_instance(value)); }

// Expects a reference made by ref_alarm, whose owner supplies the alarms. Index 3 gives element 3
// refreshed from alarm 3, -1 gives element 0, and -2 gives the scratch. The result keeps -1 as its
// index, and set_alarm_via_ref maps it to alarm 0 again.
VariableRef* ref_alarm_at(VariableRef* out, const VariableRef* alarm, int32_t index)
{
    // Negative alarm numbers other than -1 (alarm 0) address no alarm.
    if (!alarm || !alarm->owner || index < -1) return refer_scratch(out);
    int32_t number = index < 0 ? 0 : index;
    GMLValue* element = value_element(alarm->slot, static_cast<uint32_t>(number));
    value_set_int(element, instance_alarm_steps(alarm->owner->alarms, number));
    return refer(out, element, alarm->owner, index);
}

VariableRef* ref_speed(VariableRef* out, GMLInstance* self)
{
    if (!self) return refer_scratch(out);
    GMLValue* speed = self->Slot(kVarSpeed);
    // The stored speed is overwritten with 0 here, not just hidden, so an addition through this
    // reference starts from 0 while a path is in use.
    if (instance_path(self)) {
        value_set_real(speed, 0.0);
    } else {
        GMLValue scalar;
        // The scalar view is taken from speed itself, so it is copied out before speed is
        // overwritten, and the copy is released afterwards.
        value_copy(&scalar, value_scalar(speed));
        value_assign(speed, &scalar);
        value_release(&scalar);
    }
    return refer(out, speed, self);
}

VariableRef* ref_speed_of(VariableRef* out, const GMLValue* value) { return ref_speed(out, value_to_instance(value)); }

// These readers answer 0 for a null instance and leave the slot unchanged.
double read_x(const GMLInstance* self) { return self ? value_number(self->Slot(kVarX)) : 0.0; }
double read_y(const GMLInstance* self) { return self ? value_number(self->Slot(kVarY)) : 0.0; }
// Takes the slot as it stands, without the refresh of ref_speed, so it can differ from 0 while
// path_index names a path.
double read_speed(const GMLInstance* self) { return self ? value_number(self->Slot(kVarSpeed)) : 0.0; }
double read_hspeed(const GMLInstance* self) { return self ? value_number(self->Slot(kVarHSpeed)) : 0.0; }
double read_vspeed(const GMLInstance* self) { return self ? value_number(self->Slot(kVarVSpeed)) : 0.0; }

// Looks the path up afresh on each call, so a change of path_index takes effect at once. The
// result is null for a null instance and also while there is no handle registry.
Path* instance_path(const GMLInstance* self)
{
    if (!self) return nullptr;
    HandleRegistry* registry = HandleRegistry::Instance();
    return registry ? registry->GetPath(value_to_int(self->Slot(kVarPathIndex))) : nullptr;
}

}  // namespace gml
