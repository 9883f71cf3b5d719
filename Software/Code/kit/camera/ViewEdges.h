// Native helpers of the HUD pointer and the level editor, and the noise
// overlay's idle state: the crossing of two segments, the crossing of a
// segment with the edges of view 0, a case-insensitive text search, and the
// reset of the caller's noise-overlay variables.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

using gml::GMLInstance;
using gml::GMLValue;

// 1 when segment (x1, y1)-(x2, y2) crosses (x3, y3)-(x4, y4), end points
// included, with the crossing written to elements 0 and 1 of out; else 0,
// out untouched.
GMLValue* segment_intersection(GMLValue* result, const GMLValue* x1, const GMLValue* y1, const GMLValue* x2,
                               const GMLValue* y2, const GMLValue* x3, const GMLValue* y3, const GMLValue* x4,
                               const GMLValue* y4, GMLValue* out);
// 1 when the segment crosses a counted edge of view 0 (top while y1 is not
// above the view, right while x1 is not right of it, bottom, left), the
// crossing in out; each crossed edge writes out, counted or not.
GMLValue* view_edge_intersection(GMLValue* result, const GMLValue* x1, const GMLValue* y1, const GMLValue* x2,
                                 const GMLValue* y2, GMLValue* out);
GMLValue* string_contains_nocase(GMLValue* result, const GMLValue* text, const GMLValue* part);
GMLValue* noise_overlay_reset(GMLValue* result, GMLInstance* self, GMLInstance* other);

// The plain form: the crossing of two segments, or false.
bool segments_cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double& px,
                    double& py);
