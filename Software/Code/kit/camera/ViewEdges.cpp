/*
 * Computes where two segments meet and where a segment meets the border of view 0, and adds a text
 * search that ignores case and a reset of the noise overlay's variables. Both intersection natives
 * read their arguments as numbers, let segments_cross decide, and hand the point to write_out. The
 * result only says whether there was a hit; the point itself goes into elements 0 and 1 of out.
 */
#include "Software/Code/kit/camera/ViewEdges.h"

#include <algorithm>

#include "catalogue/InstanceVariables.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/ArgText.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

constexpr double kTolerance = 1e-8;

// Takes the ends in either order. The tolerance matters for upright and level segments, whose two
// ends share a coordinate: without it a tiny rounding error would reject a true crossing.
bool outside(double p, double a, double b)
{
    return p < std::min(a, b) - kTolerance || p > std::max(a, b) + kTolerance;
}

void write_out(GMLValue* out, double px, double py)
{
    // Without an out value the caller still gets the hit or miss as the result.
    if (!out) return;
    gml::value_set_real(gml::value_element(out, 0), px);
    gml::value_set_real(gml::value_element(out, 1), py);
}

double view0(gml::RoomArrayGlobal which)
{
    return gml::value_number(gml::value_element_get(&gml::room_array_global(which), 0));
}

}  // namespace

// Solves the two line equations by determinants, then checks that the point lies on both segments.
// For (0,0)-(10,10) and (0,10)-(10,0), den = -200, a = 0 and b = -100, which gives (5, 5). On
// false, px and py keep their old values.
bool segments_cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double& px,
                    double& py)
{
    const double den = (y3 - y4) * (x1 - x2) - (x3 - x4) * (y1 - y2);
    // Zero for parallel lines, and so for overlapping segments on one line, and for a segment
    // without length; none of these counts as a crossing.
    if (den == 0.0) return false;
    const double a = x1 * y2 - y1 * x2, b = x3 * y4 - y3 * x4, inv = 1.0 / den;
    const double cx = ((x3 - x4) * a - (x1 - x2) * b) * inv;
    if (outside(cx, x1, x2) || outside(cx, x3, x4)) return false;
    const double cy = ((y3 - y4) * a - (y1 - y2) * b) * inv;
    if (outside(cy, y1, y2) || outside(cy, y3, y4)) return false;
    px = cx;
    py = cy;
    return true;
}

GMLValue* segment_intersection(GMLValue* result, const GMLValue* x1, const GMLValue* y1, const GMLValue* x2,
                               const GMLValue* y2, const GMLValue* x3, const GMLValue* y3, const GMLValue* x4,
                               const GMLValue* y4, GMLValue* out)
{
    double px = 0.0, py = 0.0;
    const bool hit = segments_cross(gml::value_number(x1), gml::value_number(y1), gml::value_number(x2),
                                    gml::value_number(y2), gml::value_number(x3), gml::value_number(y3),
                                    gml::value_number(x4), gml::value_number(y4), px, py);
    if (hit) write_out(out, px, py);
    return gml::value_init_real(result, hit ? 1.0 : 0.0);
}

GMLValue* view_edge_intersection(GMLValue* result, const GMLValue* x1v, const GMLValue* y1v, const GMLValue* x2v,
                                 const GMLValue* y2v, GMLValue* out)
{
    const double x1 = gml::value_number(x1v), y1 = gml::value_number(y1v);
    const double x2 = gml::value_number(x2v), y2 = gml::value_number(y2v);
    const double l = view0(gml::kViewXView), t = view0(gml::kViewYView);
    const double r = l + view0(gml::kViewWView), b = t + view0(gml::kViewHView);
    struct Edge {
        double ax, ay, bx, by;
        bool counted;
    };
    // The order decides, not the distance from the start. In a view from (0, 0) to (640, 480), the
    // segment from (-10, 100) to (700, 100) answers (640, 100), because the right edge is tried
    // before the left. Started from (700, 100) instead, the right edge does not count and the left
    // one answers (0, 100).
    const Edge edges[] = {
        {l, t, r, t, y1 >= t},
        {r, t, r, b, x1 <= r},
        {l, b, r, b, true},
        {l, t, l, b, true},
    };
    for (const Edge& edge : edges) {
        double px = 0.0, py = 0.0;
        if (!segments_cross(x1, y1, x2, y2, edge.ax, edge.ay, edge.bx, edge.by, px, py)) continue;
        // Written before the flag is looked at, so an edge that does not count can still change
        // out while the result ends up 0.
        write_out(out, px, py);
        if (edge.counted) return gml::value_init_real(result, 1.0);
    }
    return gml::value_init_real(result, 0.0);
}

GMLValue* string_contains_nocase(GMLValue* result, const GMLValue* text, const GMLValue* part)
{
    gml::ArgText whole(text), piece(part);
    if (whole.Length() < piece.Length()) return gml::value_init_real(result, 0.0);
    // An empty part is found in every text, even an empty one, since the length test above lets
    // equal lengths through.
    if (piece.Length() == 0) return gml::value_init_real(result, 1.0);
    TxString lowerWhole = TxString::ToLower(whole.View());
    TxString lowerPiece = TxString::ToLower(piece.View());
    // Find gives a position, and 0 is a match at the very start.
    return gml::value_init_real(result, lowerWhole.Find(lowerPiece) >= 0 ? 1.0 : 0.0);
}

// Puts the overlay's offsets, frame and time back to 0 and its delay to 3, on the calling instance
// only.
GMLValue* noise_overlay_reset(GMLValue* result, GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::noise_offset_x, 0.0);
    set(self, VariableId::noise_offset_y, 0.0);
    set(self, VariableId::noise_frame, 0.0);
    set(self, VariableId::noise_delay, 3.0);
    set(self, VariableId::noise_time, 0.0);
    return gml::value_init_real(result, 0.0);
}
