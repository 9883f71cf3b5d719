// The level exit request that a level's exits write on the level controller
// (the first objGameController): its end step fades out, starts the track
// when change_track is 1 and changes to target_room.
#pragma once

#include <cstdint>

namespace qwv2::scene_start {

// change_track := 1; scene_track := working_directory + track when a track
// is given ("\Lag.mp3"); fading_out := 1; leave_room := 1; target_room.
// Nothing is written without a level controller.
void request_level_exit(double targetRoom, const char* track);

}  // namespace qwv2::scene_start
