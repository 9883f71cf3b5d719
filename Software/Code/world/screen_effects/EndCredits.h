// The credits that close the ending, drawn every step after the warp while
// credits_running is 1 (self is the ending controller): two black letterbox
// bars close in over 120 steps under a darkening grain and vignette; then
// the seven entries, each a heading and a name sliding in while fading in,
// held, and sliding out, with a white flash as the name arrives; after the
// last one the music fades out, the bars close further, and the track
// "\Orbit.mp3" starts with the next room.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

gml::GMLValue* draw_end_credits(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
