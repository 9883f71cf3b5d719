// Which playable character is in play: its number for the tables and
// screens indexed by character, the player-variant object, the character's
// special and dialogue sprites, and whether an object is one of the
// playable characters.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Writes global.player_character from the playable-character objects that
// have an instance (the last one in the table's order wins; 0 when none).
// No result.
gml::GMLValue* player_character_index_set(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// The choices by the current character (the object of the player parent's
// first instance). Without a player character they give what an unlisted
// character gets: object 2222, undefined, and the caller's
// dialogue_sprite_default.
gml::GMLValue* player_variant_object(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* character_special_sprite(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* character_dialogue_sprite(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// 1 when the caller's object_index is in the first playable set, else 0.
gml::GMLValue* is_player_character_self(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// 1 when the argument equals an object of the second playable set, else 0.
gml::GMLValue* is_player_character_object(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                          const gml::GMLValue* object);
