// The walking part of a playable character's step: held movement keys (or
// the pad's left stick) become a velocity with 0.5 per step of acceleration
// and friction and a top speed chosen by the player's sprite; the character
// moves by it against the walls (made solid for the call), sliding past
// corners; the leg cycle advances; the character stays within 64 pixels of
// the room. While a dialogue controller exists it only stops the character.
//
// The character's variables (catalogue ids): walk_speed_x, walk_speed_y
// (slots 177, 178), walk_direction (slot 179, the legs' rotation),
// walk_speed_max (slot 189), leg_cycle (slot 80, the legs' frame) and
// leg_cycle_rate (slot 96); the globals key_left to key_down, hard_mode and
// action_taken (cleared every call).
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Self the character. No result.
gml::GMLValue* player_movement_step(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
