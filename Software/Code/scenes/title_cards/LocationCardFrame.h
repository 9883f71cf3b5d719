// One frame of the location card: the date and place, the time and the bar
// between them drawn small into the card surface, then shown enlarged to the
// port (three times in a port three times the view) with a one-pixel black
// outline over a flickering near-black screen; while the tape's noise timer
// runs, a fading noise overlay on top.
// It only records draw commands: the card's loop presents the frame.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

gml::GMLValue* location_card_draw_frame(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
