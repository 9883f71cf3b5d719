// The death of a playable character at the touch of a melee enemy. The
// killing enemy stores its id and sprite in global.caller_id and
// global.caller_sprite, then runs player_killed_by_enemy with every
// instance of objPlayerParent (self that instance, other the enemy): the
// character is replaced by its dead body thrown away from the killer, its
// items drop, blood sprays, and the death sounds play. A player variant is
// handed to player_variant_killed_by_enemy.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Self an instance of the objPlayerParent family, other the killing enemy.
void player_killed_by_enemy(gml::GMLInstance* self, gml::GMLInstance* other);
// The hand-over of a killing enemy: stores its id and sprite in the caller
// globals and runs player_killed_by_enemy with every objPlayerParent
// instance.
void kill_players_by_touch(gml::GMLInstance* enemy);

gml::GMLValue* player_killed_by_enemy(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
