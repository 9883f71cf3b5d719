// The level exit request that exits and scenes write on the level
// controller (the first objGameController): its end step fades out, starts
// the track when change_track is 1 and changes to target_room.
#pragma once

#include <string>

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::progress {

// The first objGameController instance, null when the room has none (an
// exit then asks nobody and the room stays).
gml::GMLInstance* level_controller();

// working_directory followed by the file name ("\Ashfall.mp3"), the form in
// which the controller is handed a track.
std::string track_path(const char* file);

// fading_out := 1, leave_room := 1, target_room := target, change_track :=
// changeTrack (1 or 0) and, when a track is given, scene_track := its path.
// Nothing is written without a level controller.
void request_level_exit(double target, bool changeTrack, const char* track);

}  // namespace qwv2::progress
