// The music natives that scripts call like built-ins: a track named as the
// game data names it ("\Ashfall.mp3") is streamed from the archive's music
// folder ("archive:Music/Ashfall.ogg") by the runtime's audio manager, and
// the music list is stopped, paused, resumed, faded and scaled relative to
// the player's music volume setting. Game thread only; without an audio
// manager they do nothing.
#pragma once

#include <string>

#include "runekiln/lib/value/GMLValue.h"

// "archive:Music/" + the name without its last four characters and without
// its leading "/", "\" and "." characters + ".ogg". A name shorter than four
// characters is kept whole.
std::string music_track_path(const std::string& name);

// Stops all music, sets the music volume to the music volume setting (the
// relative level waits for its next setter) and plays the track, looping
// when loop is not 0 (NaN included).
gml::GMLValue* music_play(gml::GMLValue* result, const gml::GMLValue* name, const gml::GMLValue* loop);
// Stops every track of the music list.
gml::GMLValue* music_stop(gml::GMLValue* result);
// Pauses every playing track; resumes every paused one.
gml::GMLValue* music_pause(gml::GMLValue* result);
gml::GMLValue* music_resume(gml::GMLValue* result);
// Fades the music volume from where it is to percent / 100 over the
// milliseconds (truncated); the track argument is not used.
gml::GMLValue* music_fade(gml::GMLValue* result, const gml::GMLValue* track, const gml::GMLValue* percent,
                          const gml::GMLValue* milliseconds);
// The relative level := percent / 100 clamped to 0..1; the music volume
// becomes the setting times that level. The track argument is not used.
gml::GMLValue* music_relative_level_set(gml::GMLValue* result, const gml::GMLValue* track,
                                        const gml::GMLValue* percent);
