// The skies drawn in code every frame: the shimmering four-corner gradient
// over the view (object 292), the dusk sky with its glow, discs and strip
// (object 749), the red sky shared by objects 1772 and 2183, and the night
// sky with its moon (object 745). The phase
// moves inside each draw; every blend change is put back to normal.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void shimmer_backdrop_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void dusk_backdrop_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void red_backdrop_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void night_backdrop_draw(gml::GMLInstance* self, gml::GMLInstance* other);
// The create they share with the level music controllers and the red pulse
// overlay: the phase starts half a turn round.
void create_phase_half_turn(gml::GMLInstance* self, gml::GMLInstance* other);
