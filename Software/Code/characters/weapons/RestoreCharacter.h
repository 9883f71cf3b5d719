// player_restore_from_sprite: at the end of a finishing move or another
// special state, the special-state object (the caller) brings back the
// playable character its sprite belongs to, holding the weapon the sprite
// shows, with the rounds, return point and counts the state carried; puts
// it back where the player stood when its new spot is blocked; scores the
// finishing kill (1000 points) unless the move is one of six that award
// nothing; and hands the kill to the kill-per-weapon tracker.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Self the special-state object; other is passed on to the tracker. No
// result.
gml::GMLValue* player_restore_from_sprite(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
void player_restore_from_sprite(gml::GMLInstance* caller, gml::GMLInstance* other);
