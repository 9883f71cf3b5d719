// The held firearm as the HUD shows it, read from the sprite the player is
// drawn with: each playable character has its own table of sprites, one
// row per weapon, giving the capacity and the icon.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Sets the globals hud_ammo (-1: no firearm), magazine_size and weapon_icon,
// and second_ammo for the sprites that carry a second counter, from the
// first character present, in a fixed order, and the first player's sprite
// (the companion's own sprite and ammunition for the companion). Without a
// player, or with a sprite the character's table lacks, hud_ammo stays -1
// and the icon 0.
gml::GMLValue* weapon_state_from_sprite(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
