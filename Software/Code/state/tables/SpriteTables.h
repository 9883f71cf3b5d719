// The game's sprite lookup tables, built once by the application's start-up
// from the sprite resource constants, and the natives that answer lookups:
// the weapon kind of a sprite (-1 for other sprites), the fixed-speed value
// of a sprite (0 for others), membership of the paired-sprite set and of the
// two enemy sets (1 or 0), and the 64 direction pairs. A row whose sprite
// constant is unbound (the data lacks the sprite) is left out, so that it
// cannot stand for sprite 0.
#pragma once

#include <cstdint>

#include "runekiln/lib/value/GMLValue.h"

void sprite_tables_build();

gml::GMLValue* sprite_weapon_kind(gml::GMLValue* result, const gml::GMLValue* sprite);
gml::GMLValue* sprite_kind_lookup(gml::GMLValue* result, const gml::GMLValue* sprite);
gml::GMLValue* sprite_in_pair_set(gml::GMLValue* result, const gml::GMLValue* sprite);
gml::GMLValue* enemy_sprite_in_set_1(gml::GMLValue* result, const gml::GMLValue* sprite);
gml::GMLValue* enemy_sprite_in_set_2(gml::GMLValue* result, const gml::GMLValue* sprite);
// Indexes outside 0..63 answer 0.
gml::GMLValue* direction_pair_first(gml::GMLValue* result, const gml::GMLValue* index);
gml::GMLValue* direction_pair_second(gml::GMLValue* result, const gml::GMLValue* index);

// The plain form of sprite_kind_lookup.
double sprite_kind_lookup(double sprite);

// The sprite index the sprite constant of that index is bound to; false when
// the constant is unbound (the loaded data lacks the sprite) or there is no
// such constant. For the tables keyed by sprite that other scripts build.
bool bound_sprite(int32_t constant, int32_t& sprite);
