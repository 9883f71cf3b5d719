// The pointer toward an aim point outside the view, or at the locked aim
// target: an arrow on the edge of view 0 (or on the target), on the line
// from the view's centre to the point, turned along that line and drawn
// without the view's rotation.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// (x, y) in room coordinates. The arrow sprite is drawn where the line from
// the centre of view 0 to the point leaves the view (view_edge_intersection),
// or on the point itself when the line stays inside (a locked target in
// view), turned by the direction back to the centre + 90, under the view's
// projection without its angle; the view's projection with its angle
// follows.
gml::GMLValue* hud_aim_pointer(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                               const gml::GMLValue* x, const gml::GMLValue* y);
