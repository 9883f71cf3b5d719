// The least form of the partner character (objCompanionGunner, object 1052):
// the right button held anywhere runs the attack chain for it, whatever its
// attack delay. Its other events are the player-side ones it shares.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objCompanionGunner_GlobalRightHeld(gml::GMLInstance* self, gml::GMLInstance* other);
