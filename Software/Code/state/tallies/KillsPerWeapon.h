// The report of a kill toward achievement 14 (a first kill with every
// weapon): the kill and hit handlers call it, and it hands the report to the
// achievement's check, which reads the weapon from the player's sprite.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Self the caller's self (the thrown weapon, the playable character or the
// enemy script's self), other the caller's other; both passed on unchanged.
void weapon_kill_tracker(gml::GMLInstance* self, gml::GMLInstance* other);
