// The attack script of three characters' sprite sets (the chain's fifth):
// set A's swings (the first alternating its side) and firearms, set B's
// swings and firearms with the dual pistols, set C's chainsaw swing and
// firearms, the first three of which turn toward the lock target or the aim
// point before they fire. Other poses: only facing copies direction while
// ammo is left.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// self: the attacking character; other is handed on to the alert.
void attack_swing_and_shoot(gml::GMLInstance* self, gml::GMLInstance* other);
