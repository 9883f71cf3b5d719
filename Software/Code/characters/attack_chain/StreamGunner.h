// The attack script of the gunner character (object 324, the chain's
// sixth): the empty-handed pose and each firearm's alternate pose swing;
// four bullet guns fire (the shotgun also from its reload pose, the sniper
// rifle one stretched bullet); the stream weapon fires objMouseGunShot
// instances, each linked to the one before it, with a looping sound the
// character's step event ends. Other poses: only facing copies direction
// while ammo is left.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// self: the attacking character; other is handed on to the alert.
void stream_gunner_attack(gml::GMLInstance* self, gml::GMLInstance* other);
