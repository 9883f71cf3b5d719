// Small reads and writes that the player-side objects share: the built-in
// persistent (written through its setter, so the runtime's record follows),
// an object's instance count, the level controller's pending room change and
// the request for one, and a file path in the working directory.
#pragma once

#include <string>

#include "catalogue/Objects.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::player {

double persistent_of(gml::GMLInstance* self);
void set_persistent(gml::GMLInstance* self, double value);
// instance_number of the object (its descendants included).
double instance_count(catalogue::ObjectId object);
// The first level controller's room_change_pending (0 without a controller).
double room_change_pending();
// Asks the first level controller (none: nothing happens) to change to the
// room: room_change_pending 1, room_change_to_room 1, target_room; with a
// track, change_music_on_exit 1 and exit_track = working_directory followed
// by the track; without one (null), change_music_on_exit 0.
void request_room_change(double room, const char* track);
// working_directory followed by the name.
std::string working_directory_path(const char* name);

}  // namespace qwv2::player
