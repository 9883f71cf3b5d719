// discard_pieces_step: what the gun-discarding character's discard
// animations toss into the world. At fixed frames of each of its seven
// animations (one per held gun or pair of guns) it creates the discarded
// gun or guns beside the character, 8 pixels out to a side and 5 forward,
// shell casings, and the sounds; the animation of the held shots (sprite
// 2032) fires one shot per pass of frame 6, restarting itself, until the
// gun is empty and dropped. Each row of the table fires in the one step in
// which its animation passes its frame.
//
// sprite_locks_actions: whether the caller shows one of the discard
// animations, in which the character's buttons do nothing.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Self the character; no arguments, no result.
gml::GMLValue* discard_pieces_step(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// 1 when the caller's sprite is 2028, 2029, 2030, 2031, 2032, 2033, 2327 or 2326, else 0.
gml::GMLValue* sprite_locks_actions(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::player {

void discard_pieces_step(gml::GMLInstance* self);
bool sprite_locks_actions(gml::GMLInstance* self);

}  // namespace qwv2::player
