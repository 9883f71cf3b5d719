// A second copy of the tethered set piece painted into the current target:
// the central figure (shaking in its last stage), a chain of 22-pixel links
// from it to every tethered actor with a travelling wave, the hit flashes,
// the actors' splash, the touch targets and swarm pieces. The screen painter
// paints at view 0's origin, the room painter at the room's. Blend and fog
// are put back to normal after each flash.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

gml::GMLValue* paint_tether_set_piece_screen(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* paint_tether_set_piece_room(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::trails {
// The painter at an origin (room units taken from every drawn position).
void paint_tether_set_piece(double originX, double originY);
}  // namespace qwv2::trails
