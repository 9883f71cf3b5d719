// Change hooks: after a write, sync_<variable> (instance, value) mirrors the
// value's scalar view into the instance's core, so the per-frame passes read
// plain numbers. A hook on an instance without a core does nothing, except
// sync_sprite_index, which still refreshes the sprite-derived variables.
// Position, scale, angle, mask and sprite changes mark the collision shape
// dirty, only when the stored number really changed.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

class GMLInstance;

void sync_x(GMLInstance* self, const GMLValue* value);
void sync_y(GMLInstance* self, const GMLValue* value);
void sync_image_xscale(GMLInstance* self, const GMLValue* value);
void sync_image_yscale(GMLInstance* self, const GMLValue* value);
void sync_image_angle(GMLInstance* self, const GMLValue* value);
void sync_mask_index(GMLInstance* self, const GMLValue* value);
void sync_sprite_index(GMLInstance* self, const GMLValue* value);
void sync_image_alpha(GMLInstance* self, const GMLValue* value);
void sync_friction(GMLInstance* self, const GMLValue* value);
void sync_gravity(GMLInstance* self, const GMLValue* value);
void sync_gravity_direction(GMLInstance* self, const GMLValue* value);
void sync_persistent(GMLInstance* self, const GMLValue* value);
void sync_solid(GMLInstance* self, const GMLValue* value);
void sync_visible(GMLInstance* self, const GMLValue* value);
// Re-sorts the instance when the depth changed. A depth the instance lists
// cannot place is refused: the variable goes back to the core's depth.
void sync_depth(GMLInstance* self, const GMLValue* value);
void sync_image_index(GMLInstance* self, const GMLValue* value);

}  // namespace gml
