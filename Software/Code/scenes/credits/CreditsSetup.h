// The credits roll controller's set-up scripts: the ring of points its
// effect draws with, and, in the credits room, the opening credits table
// with the credit display's start values.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// (), no result. 30 points 12 degrees apart on a circle of radius 360
// around 0.45 x the camera's size (ring_x, ring_y), ring_index 30 after,
// offset_x and offset_y 0.
gml::GMLValue* effect_ring_setup(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// (), no result. The seven opening credits (credit_role, credit_name) and
// the display's start values; credits_active 0, so nothing shows until
// another object sets it.
gml::GMLValue* opening_credits_fill(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
