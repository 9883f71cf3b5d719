// Weapon pick-up and throw of the playable characters. The right button
// takes the first weapon lying under the character that it can reach (the
// rounds cut to 65 % in hard mode); when it takes none, the character
// throws the weapon it holds. Taking a weapon makes every character throw
// what it holds first, then gives the taker the armed sprite of the
// (weapon, character) pair and, for firearms, the rounds.
#pragma once

#include <cstdint>

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Self the character. No result.
gml::GMLValue* player_pick_up_or_throw(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// (character object, weapon object, rounds); self the weapon being taken.
// No result.
gml::GMLValue* player_take_weapon(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                  const gml::GMLValue* character, const gml::GMLValue* weapon,
                                  const gml::GMLValue* rounds);
void player_take_weapon(gml::GMLInstance* weapon, int32_t characterObject, int32_t weaponObject, double rounds);

namespace qwv2::player {

// The armed sprite a character object takes with a weapon object: the
// sprite (-1 when the pair has none), whether the rounds go to its ammo,
// and the animation settings some of the author's forms start with (-1:
// left alone).
struct ArmedSprite {
    int32_t sprite = -1;
    bool takesRounds = false;
    double imageSpeed = -1.0;
    double imageIndex = -1.0;
};
// The author character (object 1048) chooses by its kill count.
ArmedSprite armed_sprite(int32_t weaponObject, int32_t characterObject, double authorKillCount);

}  // namespace qwv2::player
