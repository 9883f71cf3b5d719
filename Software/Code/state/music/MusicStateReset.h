// Puts the music state back to its starting values before a screen starts
// its own track: no track, full music and sound levels.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// global.music_track = "", global.music_volume = 1, global.sound_volume = 1.
gml::GMLValue* music_state_reset(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
