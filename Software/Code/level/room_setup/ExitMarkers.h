// What a level exit trigger takes from the room it is in: the sprite of the
// marker it draws near the view's edge (other subsystems call the script
// `exit_arrow_sprite`), and room 84's rule that keeps its exits solid while
// the room's objective is open (also called `exit_solid_in_room`).
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// () -> the marker sprite for the room, the difficulty mode and, in the two
// rooms where it matters, whether the exit leads left (`shift_x` < 0).
gml::GMLValue* exit_marker_sprite(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

// (), no result: in room 84, while global.level_exit_open is 0, the exit's
// `solid` becomes 1; elsewhere nothing changes.
gml::GMLValue* exit_solid_in_room_84(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
