// The level music across a restart from the checkpoint: music is not part
// of the saved state, so the restart key leaves the flag file
// "restartmusic" in the save data, naming the track the level plays after
// the load (an empty line stops the music), and the floor-decal
// controller's first step after the load resumes it and deletes the file.
// music_change_track is the common way to change the level music.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Stops the music and writes "restartmusic": in rooms 91 and 325 the line
// working_directory + "\malice.mp3", elsewhere nothing. The handle is kept
// in the caller's save_file.
gml::GMLValue* restart_music_mark(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// When "restartmusic" exists: reads its first line into the caller's
// transition_track, changes the track to it and deletes the file.
gml::GMLValue* restart_music_resume(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// An empty name only stops the music. Otherwise the music is stopped
// unless "restartmusic" exists (then global.music_track is cleared
// instead); the caller's current_track and global.music_track take the
// name, the track plays looping at the full relative level, and the
// caller's done_flag becomes 1 when no track was asked for before.
gml::GMLValue* music_change_track(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                  const gml::GMLValue* track);
