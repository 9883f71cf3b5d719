// move_with_corner_slide: a displacement against the solid instances, axis
// by axis. A blocked axis with no motion on the other axis slides the
// character around a corner (by its walk_speed_max, when the place 8 pixels
// aside is free) or moves it into contact; the blocked axis itself does not
// move in that step. The callers make the walls solid first.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Self the character; arguments dx and dy. No result.
gml::GMLValue* move_with_corner_slide(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                      const gml::GMLValue* dx, const gml::GMLValue* dy);

namespace qwv2::player {

void move_with_corner_slide(gml::GMLInstance* self, double dx, double dy);

}  // namespace qwv2::player
