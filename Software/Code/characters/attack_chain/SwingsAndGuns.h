// The attack script of the unarmed, melee and first firearm poses (the
// chain's third): five held poses start swings (the unarmed pose only with
// an enemy or object 1337 in the room), the burst gun throws twelve
// bullets from the side of the character, and two guns fire single shots
// with the muzzle check, the alert and a casing. Other poses: nothing.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// self: the attacking character; other is handed on to the alert. No
// result.
gml::GMLValue* attack_swings_and_guns(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// The form the chain calls.
void attack_swings_and_guns(gml::GMLInstance* self, gml::GMLInstance* other);
