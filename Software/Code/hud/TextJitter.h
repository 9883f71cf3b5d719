// The static-noise overlay of the HUD: a noise texture tiled over the screen
// at twice its size that jumps to a new place and frame every second drawn
// frame while the caller's noise_time lasts.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// On the calling instance, once per draw: nothing while noise_time is not
// above 0; otherwise noise_time -= 1, noise_delay counts down (or, at 0,
// new noise_offset_x and noise_offset_y, each -2 x round(random(32)), a
// new noise_frame floor(random(4)) and noise_delay 1), then the noise
// sprite's frame is tiled from the offsets at scale 2, white, opaque.
gml::GMLValue* text_jitter_update(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
