// The death of a player-side character killed by an enemy bullet, run with
// that character as self.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// (direction, amount); its result is not used.
gml::GMLValue* bullet_death_reaction(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                     const gml::GMLValue* direction, const gml::GMLValue* amount);
