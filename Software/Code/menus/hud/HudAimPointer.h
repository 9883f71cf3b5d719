// The pointer toward a tracked point outside the view: an arrow on the edge
// of view 0, on the line from the view's centre to the point, turned along
// that line and drawn without the view's rotation.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::hud {

// Where the arrow goes for a point in room coordinates: the crossing of the
// line from the centre of view 0 to the point with the view's edges (top,
// right, bottom, left, as view_edge_intersection orders them), turned by the
// direction back to the centre + 90. No crossing (the point inside the view)
// shows no arrow.
struct PointerPlace {
    bool shown;
    double x, y, angle;
};
PointerPlace offscreen_pointer_place(double x, double y);

}  // namespace qwv2::hud

// (x, y) in room coordinates. When the point has an arrow, it is drawn under
// the view's projection without its angle, and the view's projection with
// its angle follows; otherwise nothing is drawn and the projection is left
// as it was.
gml::GMLValue* hud_aim_pointer(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                               const gml::GMLValue* x, const gml::GMLValue* y);
