// player_space_action: what the Space key does for a playable character.
// From a walk pose, over a knocked-down enemy touching a player-side
// instance (found with the character's mask doubled), the body and the
// character give way to a finisher instance chosen by the finisher tables;
// it plays the finish and brings the character back. The held item is
// dropped first where the pose or the finish calls for it. When the tables
// give no finisher object or no finisher sprite the body is not finished:
// character and body stay, no finisher stays and action_taken stays 0 (an
// item already dropped stays dropped).
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Self the character that pressed the key; other and both arguments are not
// read. No result.
gml::GMLValue* player_space_action(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                   const gml::GMLValue* unused0, const gml::GMLValue* unused1);
