// The least form of the unlock room's creation code, until the unlock
// announcement screens exist: the room goes straight on to the room kept
// for after the unlock, starting the track kept for it.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void unlock_room_create(gml::GMLInstance* self, gml::GMLInstance* other);
