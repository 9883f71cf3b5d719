// Whether an instance's collision shape holds a point: position_meeting for
// an instance id (the form the input events ask). The collision queries'
// other forms (an object, all instances) answer 0 here.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

// 1 when the live instance with the id (object: a real of 100000 or more)
// has a shape in use that holds the pixel (int(x + 0.5), int(y + 0.5)),
// mask included; else 0.
GMLValue* position_meeting(GMLValue* result, const GMLValue* x, const GMLValue* y, const GMLValue* object);

}  // namespace gml
