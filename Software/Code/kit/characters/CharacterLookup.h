// Which playable character a sprite belongs to, read from the prefix of the
// sprite's name, and which class of death a killer's sprite deals. The death
// scripts of the playable characters share both.
#pragma once

#include <string_view>

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// The character object whose name prefix begins the name, tested in table
// order (the longer fox prefixes before "sprFox"); objPlayerWithUseKey (35)
// when none does.
double character_from_name(std::string_view name);
// character_from_name of sprite_get_name(sprite) ("" for no sprite).
double character_from_sprite_name(double sprite);
// 5 for the ring-burst killer's sprite, 1 for the heavy blades' sprites,
// 0 for any other.
double death_class_from_sprite(double sprite);

// Scripts (sprite); self and other are not read.
gml::GMLValue* character_from_sprite_name(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                          const gml::GMLValue* sprite);
gml::GMLValue* death_class_from_sprite(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                       const gml::GMLValue* sprite);
