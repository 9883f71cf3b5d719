// The tape transition's five pictures, one for each of its states, drawn
// into its work surface every step (self is the transition, the target its
// work surface). Least forms: each draws the previous frame with a plain
// wash and keeps the counters the transition relies on; the static, the
// noise lines and the cut bands are not drawn.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// State 0: the previous frame dimmed, then the target cleared to blue at
// alpha 0.5 to 0.52; holds osd_blink at 2.
gml::GMLValue* tape_effect_blue(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// State 1: the previous frame tinted under a faint blue wash; adds 2 to
// static_band while it is below 40.
gml::GMLValue* tape_effect_noise_a(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// State 2: the previous frame tinted under a faint blue wash.
gml::GMLValue* tape_effect_noise_b(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// State 3: the previous frame, its bands moving down.
gml::GMLValue* tape_effect_bands(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// State 4: a grey wash over the previous frame; band_a_y falls by 10 while
// above 0 and band_b_y rises by 20 while below the room's height; once it
// has reached it, the track of the room being left starts (an empty name
// keeps the music), sndPauseReturn plays and the room becomes next_room.
gml::GMLValue* tape_effect_close(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
