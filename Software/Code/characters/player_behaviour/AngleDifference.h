// The signed difference of two angles folded into one half turn.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// a - b, less 360 when above 180, then plus 360 when below -180: each
// correction at most once, so (720, 0) gives 360.
gml::GMLValue* angle_difference(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                const gml::GMLValue* a, const gml::GMLValue* b);
double angle_difference(double a, double b);
