// The static overlay of the HUD: a noise texture tiled over the screen at
// twice its size that jumps to a new place and frame every second drawn
// frame while the caller's static_time lasts.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// On the calling instance, once per draw: nothing while static_time is not
// above 0; otherwise static_time -= 1, static_hold counts down (or, at 0,
// new static_x and static_y, each -2 x round(random(32)), a new
// static_frame floor(random(4)) and static_hold 1), then sprite 526's frame
// is tiled from that origin at scale 2, white, opaque.
gml::GMLValue* static_overlay_draw(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
