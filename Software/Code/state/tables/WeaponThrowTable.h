// player_throw_weapon: a playable character throws away the weapon its
// sprite shows it holding. The matching pickup is created at the thrower,
// takes its rounds and flies along its aim at speed 12 with sound 11; the
// characters of the table's object entries take their unarmed sprite. Three
// sprites set the thrower's event flag instead of throwing.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Self the thrower; the other instance is not read. Sets the thrower's
// spawned_id to the thrown weapon (-1234 when none). No result.
gml::GMLValue* player_throw_weapon(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
void player_throw_weapon(gml::GMLInstance* thrower);
