// The music and sound calls the scene controllers make: a track named by
// its file ("\Ashfall.mp3", after working_directory), the relative music
// level, a sound stopped or looped, and the scenes' chance of 1 in n.
#pragma once

#include "catalogue/Resources.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::story {

// music_change_track(working_directory + file), run by the instance.
void change_track(gml::GMLInstance* self, const char* file);
// set_music_volume_relative(fraction), run by the instance.
void music_level(gml::GMLInstance* self, double fraction);
void stop_sound(catalogue::SoundId sound);
void loop_sound(catalogue::SoundId sound);
// round(random(n)) == 2.
bool chance_in(double n);

}  // namespace qwv2::story
