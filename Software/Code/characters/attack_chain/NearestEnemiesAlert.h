// What makes a gunshot heard: the idle alertable enemies whose distance to
// the player (the first objPlayerParent instance) is one of the three
// smallest and below 210 pixels are sent along a grid path to the player's
// position, pushed 9 pixels off the walls the player stands against.
// Enemies that cannot be alerted are marked alert_exempt instead. Without a
// player instance it does nothing.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// self: the shooter; other is not used. No result.
gml::GMLValue* alert_nearest_enemies(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// The form the attack scripts call.
void alert_nearest_enemies(gml::GMLInstance* self, gml::GMLInstance* other);
