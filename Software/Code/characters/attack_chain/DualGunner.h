// The attack script of the dual-wielding character (object 1347, the
// chain's second): eight swing rows (the empty-handed pose with an enemy or
// a knocked-down enemy in the room, or near the swinging prop), seven
// single guns, and the two-gun pose (2433 or 2436) that fires both guns
// and keeps its sprite. Other poses: only facing copies direction while
// ammo is left.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// self: the attacking character; other is handed on to the alert.
void dual_gunner_attack(gml::GMLInstance* self, gml::GMLInstance* other);
