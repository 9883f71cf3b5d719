// The attack chain, the one entry point of every player attack: unless a
// dialogue or cutscene controller exists, it runs the attack scripts in
// their fixed order with its own self and other; each script acts only
// for the held poses (sprite_index values) it lists and turns the pose into
// a swing or a shot. The chain keeps no state and reads nothing back.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// self: the character whose attack handler fired; other is handed on. No
// result.
gml::GMLValue* player_attack_chain(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// The form the handlers call.
void player_attack_chain(gml::GMLInstance* self, gml::GMLInstance* other);
