// Writes through a variable reference, each followed by the variable's
// change hook or motion setter; each returns the reference. A reference
// without an owner (the scratch slot) takes the write and runs no hook.
#pragma once

#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/value/VariableRef.h"

namespace gml {

// value_set into the slot, no hook (image_speed, image_blend, path and user
// variables).
VariableRef* set_via_ref(VariableRef* ref, const GMLValue* value);

#define RK_SET_VIA_REF(name) VariableRef* set_##name##_via_ref(VariableRef* ref, const GMLValue* value);
RK_SET_VIA_REF(x)
RK_SET_VIA_REF(y)
RK_SET_VIA_REF(image_xscale)
RK_SET_VIA_REF(image_yscale)
RK_SET_VIA_REF(image_angle)
RK_SET_VIA_REF(image_index)
RK_SET_VIA_REF(mask_index)
RK_SET_VIA_REF(sprite_index)
RK_SET_VIA_REF(friction)
RK_SET_VIA_REF(solid)
RK_SET_VIA_REF(visible)
RK_SET_VIA_REF(depth)
RK_SET_VIA_REF(persistent)
RK_SET_VIA_REF(direction)
RK_SET_VIA_REF(speed)
RK_SET_VIA_REF(hspeed)
RK_SET_VIA_REF(vspeed)
// The alarm number `index` (0 for -1) of the owner gets the written value
// truncated as its remaining steps.
RK_SET_VIA_REF(alarm)
#undef RK_SET_VIA_REF

#define RK_SET_FROM_REF(name) VariableRef* set_##name##_from_ref(VariableRef* ref, const VariableRef* source);
RK_SET_FROM_REF(x)
RK_SET_FROM_REF(y)
RK_SET_FROM_REF(image_angle)
RK_SET_FROM_REF(image_index)
RK_SET_FROM_REF(sprite_index)
RK_SET_FROM_REF(direction)
RK_SET_FROM_REF(speed)
#undef RK_SET_FROM_REF

#define RK_ADD_TO(name) VariableRef* add_to_##name##_via_ref(VariableRef* ref, const GMLValue* value);
RK_ADD_TO(x)
RK_ADD_TO(y)
RK_ADD_TO(image_angle)
RK_ADD_TO(image_index)
RK_ADD_TO(image_xscale)
RK_ADD_TO(image_yscale)
RK_ADD_TO(image_alpha)
RK_ADD_TO(hspeed)
RK_ADD_TO(speed)
#undef RK_ADD_TO

#define RK_SUBTRACT_FROM(name) VariableRef* subtract_from_##name##_via_ref(VariableRef* ref, const GMLValue* value);
RK_SUBTRACT_FROM(x)
RK_SUBTRACT_FROM(y)
RK_SUBTRACT_FROM(image_index)
RK_SUBTRACT_FROM(image_xscale)
RK_SUBTRACT_FROM(image_yscale)
#undef RK_SUBTRACT_FROM

// sync_sprite_index on (owner, slot) after an in-place change.
VariableRef* sync_sprite_index_via_ref(VariableRef* ref);

}  // namespace gml
