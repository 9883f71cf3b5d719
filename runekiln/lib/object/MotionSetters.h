// The motion variables (speed, direction, hspeed, vspeed) are kept
// consistent with each other: compiled code calls these setters whenever a
// script assigns one of them, and each mirrors what it writes into the core.
// An instance following a path (path_index >= 0) has no free motion: the
// speed setters then zero speed, hspeed and vspeed.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

class GMLInstance;

// direction = value mod 360 (sign of the dividend, + 360 when negative);
// without a path hspeed and vspeed follow from speed and the new direction.
void set_direction(GMLInstance* self, const GMLValue* value);
void set_speed(GMLInstance* self, const GMLValue* value);
void set_hspeed_vspeed(GMLInstance* self, const GMLValue* h, const GMLValue* v);
// hspeed and vspeed each += the vector's part, each followed by the motion
// setter.
void motion_add(GMLInstance* self, const GMLValue* direction, const GMLValue* speed);

}  // namespace gml
