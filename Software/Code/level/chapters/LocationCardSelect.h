// The location cards by room: for the room a location card is created in,
// the place, date and time that it shows.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Fills the location card descriptor (set_chapter_globals) from the row of
// the current room; in a room of no row nothing changes. The same rows in
// both play modes. No result.
gml::GMLValue* location_card_select(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
