// spawn_items_for_sprite: a character lets go of the weapon or weapons its
// sprite shows it holding. The matching pickups are created at the holder,
// take its rounds and are flung at speed 2.5 in random directions; the
// characters of the table's object entries take their unarmed sprite.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Self the holder. Sets the holder's item and item2 (noone's -1234 when
// nothing was created). No result.
gml::GMLValue* spawn_items_for_sprite(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
void spawn_items_for_sprite(gml::GMLInstance* holder);

namespace qwv2::weapons {

// What an instance-id variable holds when nothing was created.
constexpr double kNothingCreated = -1234.0;

}  // namespace qwv2::weapons
