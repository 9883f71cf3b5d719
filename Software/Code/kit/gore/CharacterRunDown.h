// The deaths of the playable character run down by an enemy, run with self
// = the enemy: the common enemy kind's run leaves the character's thrown
// body and a loose prop; the brute's leaves its own body kind. Both count
// the death, lay the corpse of an interrupted execution's victim and remove
// every other instance of the player family.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Self the common kind that ran into the character (first instance of
// objPlayerParent); it plays sound 95.
void spawn_character_reaction(gml::GMLInstance* self);
// Self the brute; no particles, no sound.
void brute_kill_player(gml::GMLInstance* self);

gml::GMLValue* spawn_character_reaction(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* brute_kill_player(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
