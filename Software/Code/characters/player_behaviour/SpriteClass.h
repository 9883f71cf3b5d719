// player_sprite_class: the attack class of the player's pose (the sprite of
// the first objPlayerParent instance), the kind of kill it deals to an
// enemy it runs into: 0, 1, 2, 4, 5, 6 or 7, or undefined for a pose no
// rule names. A class-2 pose gives class 1 against the weapon-grabber
// family (self's object's parent), except against object 1886.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Built after the sprite constants are bound.
void player_sprite_class_build();

// Self the enemy (or the caller); both arguments are ignored.
gml::GMLValue* player_sprite_class(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                   const gml::GMLValue* ignored0, const gml::GMLValue* ignored1);

namespace qwv2::player {

// The class, qwv2::player::kUndefined for a pose no rule names.
double sprite_class(gml::GMLInstance* self);

}  // namespace qwv2::player
