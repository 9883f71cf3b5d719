// The screen overlay of the room being entered, chosen at the game
// controller's room start: a table of rows (rooms and player characters ->
// an overlay object or nothing), the first matching row deciding.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// No arguments and no result. The rows that create nothing leave the
// overlays from before; every other row first destroys the live instances
// of object 1072 and of the five overlay objects, then creates its overlay
// at (0, 0).
gml::GMLValue* room_overlay_choose(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
