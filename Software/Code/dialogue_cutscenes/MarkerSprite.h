// The prompt marker the talk points and the tutorial draw: a frame of the
// marker arrow (sprite 286) at scale 1, white, opaque, turned by an angle.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// (frame, x, y, angle), no result.
gml::GMLValue* draw_marker_sprite(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                  const gml::GMLValue* frame, const gml::GMLValue* x, const gml::GMLValue* y,
                                  const gml::GMLValue* angle);
