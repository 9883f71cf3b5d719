// The pointer toward an aim point outside the view: an arrow on the edge of
// view 0, on the line from the view's centre to the point, turned along
// that line and drawn without the view's rotation.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// (x, y) in room coordinates. When the line from the centre of view 0 to
// the point leaves the view (view_edge_intersection), the arrow sprite is
// drawn there, turned by the direction back to the centre + 90, under the
// view's projection without its angle; the view's projection with its angle
// follows. Nothing is drawn, and the projection is left, for a point inside.
gml::GMLValue* hud_aim_pointer(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                               const gml::GMLValue* x, const gml::GMLValue* y);
