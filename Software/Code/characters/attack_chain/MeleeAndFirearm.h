// The attack script of the riser character (object 1067, the chain's
// fourth): seven swing rows (the empty-handed pose with an enemy or a
// knocked-down enemy in the room, or near the swinging prop) and four
// firearms, one of them silent. Other poses: only facing copies direction
// while ammo is left.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// self: the attacking character; other is handed on to the alert.
void melee_and_firearm_attack(gml::GMLInstance* self, gml::GMLInstance* other);
