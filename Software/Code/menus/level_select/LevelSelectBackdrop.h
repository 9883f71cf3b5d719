// The pulsing backdrop that the level select and the leaderboard screen
// share: sky, glows, the two scrolling strips, ground and vignettes, and in
// hard mode the shimmer bands, the drifting figures and the flicker. It
// moves the screen's pulse_phase, strip scrolls and drifters.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// pulse_colour_a to _d for the mode (0 normal, 1 hard) and the phase.
void select_backdrop_colours(gml::GMLInstance* self, double mode);
// Everything from the sky to the green shade, in the colours just set.
void select_backdrop_draw(gml::GMLInstance* self, double mode);
