/*
 * Copies freshly written variable values into the number fields of the instance's core. Most hooks
 * go through one of two helpers: mirror_dirty for fields that shape the collision area, and mirror
 * for those that do not. Sprite, solidity, depth and image index need further work, such as
 * refreshing derived variables or re-sorting, and do it after or instead of the plain copy. The
 * hooks do not store the script value themselves, except that a refused depth is written back.
 */
#include "runekiln/lib/variables/VariableHooks.h"

#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/instance/SolidityWrites.h"

namespace gml {

namespace {

GMLInstanceCore* core_of(GMLInstance* self) { return self ? self->core : nullptr; }

// Mirrors a number and marks the collision shape when it changed.
template <class Field>
void mirror_dirty(GMLInstance* self, Field GMLInstanceCore::*field, Field number)
{
    GMLInstanceCore* core = core_of(self);
    // The comparison is exact: writing 10 over 10 leaves the shape clean, while 10.001 marks it.
    // NaN never equals itself, so writing it marks the shape every time.
    if (!core || core->*field == number) return;
    core->*field = number;
    core->MarkCollisionDirty();
}

// Stores the number without comparing or marking, for fields whose change leaves the collision
// shape as it is.
template <class Field>
void mirror(GMLInstance* self, Field GMLInstanceCore::*field, Field number)
{
    if (GMLInstanceCore* core = core_of(self)) core->*field = number;
}

}  // namespace

// Field is deduced from both the member and the number, so the conversion used must give exactly
// the member's type.
void sync_x(GMLInstance* self, const GMLValue* value) { mirror_dirty(self, &GMLInstanceCore::x, value_number(value)); }
void sync_y(GMLInstance* self, const GMLValue* value) { mirror_dirty(self, &GMLInstanceCore::y, value_number(value)); }

void sync_image_xscale(GMLInstance* self, const GMLValue* value)
{
    mirror_dirty(self, &GMLInstanceCore::imageXScale, value_number(value));
}

void sync_image_yscale(GMLInstance* self, const GMLValue* value)
{
    mirror_dirty(self, &GMLInstanceCore::imageYScale, value_number(value));
}

void sync_image_angle(GMLInstance* self, const GMLValue* value)
{
    mirror_dirty(self, &GMLInstanceCore::imageAngle, value_number(value));
}

void sync_mask_index(GMLInstance* self, const GMLValue* value)
{
    mirror_dirty(self, &GMLInstanceCore::maskIndex, value_to_int(value));
}

void sync_sprite_index(GMLInstance* self, const GMLValue* value)
{
    mirror_dirty(self, &GMLInstanceCore::spriteIndex, value_to_int(value));
    // Must follow the mirroring, so that the core already has the new sprite index. It runs even
    // when the index is unchanged.
    if (self) self->UpdateSpriteVariables();
}

void sync_image_alpha(GMLInstance* self, const GMLValue* value)
{
    mirror(self, &GMLInstanceCore::imageAlpha, value_number(value));
}

void sync_friction(GMLInstance* self, const GMLValue* value)
{
    mirror(self, &GMLInstanceCore::friction, value_number(value));
}

void sync_gravity(GMLInstance* self, const GMLValue* value)
{
    mirror(self, &GMLInstanceCore::gravity, value_number(value));
}

void sync_gravity_direction(GMLInstance* self, const GMLValue* value)
{
    mirror(self, &GMLInstanceCore::gravityDirection, value_number(value));
}

void sync_persistent(GMLInstance* self, const GMLValue* value)
{
    mirror(self, &GMLInstanceCore::persistent, value_to_int(value));
}

void sync_solid(GMLInstance* self, const GMLValue* value)
{
    mirror(self, &GMLInstanceCore::solid, value_to_int(value));
    // Both notices go out on every write, even one that repeats the old value; without a core the
    // object index is reported as -1.
    if (GMLInstanceCore* core = core_of(self)) core->SolidityWritten();
    note_solidity_write(self && self->core ? self->core->objectIndex : -1);
}

void sync_visible(GMLInstance* self, const GMLValue* value)
{
    mirror(self, &GMLInstanceCore::visible, value_to_int(value));
}

void sync_depth(GMLInstance* self, const GMLValue* value)
{
    GMLInstanceCore* core = core_of(self);
    if (!core) return;
    // Depths are whole numbers in the core: a written 5.7 is placed at 5, and when that is
    // accepted this hook leaves 5.7 in the variable.
    int32_t depth = value_to_int(value);
    bool placed = true;
    // The manager is given the new depth before the core has it and decides whether it can be
    // placed. Only without a manager is the core's field set directly.
    if (InstanceManager* manager = InstanceManager::Instance()) placed = manager->SetDepth(core, depth);
    else core->depth = depth;
    // A refused depth leaves the variable telling the depth the instance has.
    if (!placed) value_set_real(self->Slot(kVarDepth), core->depth);
}

void sync_image_index(GMLInstance* self, const GMLValue* value)
{
    // Goes through the core's own setter instead of a plain field copy.
    if (GMLInstanceCore* core = core_of(self)) core->SetImageIndex(value_number(value));
}

}  // namespace gml
