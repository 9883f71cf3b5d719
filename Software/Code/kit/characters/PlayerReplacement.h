// Two spawn scripts of the calling instance: the caller takes the player's
// place with object 143, and a burst of eight effect instances turned in
// steps of 45 degrees. Both leave the last instance they made in the
// caller's new_instance.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// No arguments and no result. Only while the caller shows sprite 37 and
// touches a player character at its own position: destroys every live
// player character, creates object 143 at the caller's position with the
// caller's image_angle, and destroys the caller.
gml::GMLValue* player_replace_at_caller(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// (x, y), no result: eight instances of object 1196 at (x, y) with the
// angles 0, 45, ..., 315, counted in the caller's loop_index (8 afterwards).
gml::GMLValue* spawn_radial_eight(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                  const gml::GMLValue* x, const gml::GMLValue* y);
