// The least form of the unlock announcements (objMaskUnlockScreen,
// objWeaponUnlockScreen, objCharacterUnlockChoice, objStyleUnlockScreen),
// until their screens exist: the unlock room's creation code creates the one
// the results screen chose, and it goes straight on to the room kept for
// after the unlock, starting the track kept for it.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void unlock_screen_stand_in_create(gml::GMLInstance* self, gml::GMLInstance* other);
