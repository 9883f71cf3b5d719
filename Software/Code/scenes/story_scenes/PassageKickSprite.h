// The sprite a playable character kicks a passage's cover away with, chosen
// by the player's object: the roller, the akimbo character, the character
// with a partner and the sleeper each have their own kick.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// The kick sprite of the first objPlayerParent instance's object; 0 for any
// other character and when there is no player.
double passage_kick_sprite();
gml::GMLValue* passage_kick_sprite(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
