// The HUD's music level: the scripts set the music to a fraction of the
// player's music volume setting through the relative-level native.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Calls music_relative_level_set with global.music_track (not read) and
// fraction x 100 x global.music_volume.
gml::GMLValue* set_music_volume_relative(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                         const gml::GMLValue* fraction);

// Stops every music track (music_stop).
gml::GMLValue* stop_all_music(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
