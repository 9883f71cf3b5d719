// Whether a playable character is in the room.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// 1 when one of the seventeen playable-character objects has an instance,
// else 0. Other children of the player parent do not count.
gml::GMLValue* player_exists(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
bool player_exists();
