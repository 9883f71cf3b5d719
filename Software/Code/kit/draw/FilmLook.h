// What the credit cards and the scrolling credits share: the old-film look
// drawn over everything each frame (moving grain and a flickering tinted
// vignette, in the darkening blend mode) and the closing alarm that leaves
// the credits.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Grain at a new random offset, then the vignette; blend mode normal after.
void credits_film_look(gml::GMLInstance* self);
// transition_flag := 1, target_room := room 278, all music stopped, then
// the next room.
void credits_closing_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
