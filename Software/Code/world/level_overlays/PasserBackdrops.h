// The passer backdrops (objects 2184 and 744): two ground strips scrolling
// along the room's bottom and a stream of figures of three kinds passing
// there, each figure's depth and colour graded by its speed. The forward one
// moves right in fixed warm tones; the reverse one moves left and takes its
// colours from the sky backdrop in the room. While the mode flag is 1 a dark
// glow pulses over the lower room.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void passer_backdrop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void passer_backdrop_step(gml::GMLInstance* self, gml::GMLInstance* other);
void passer_backdrop_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void passer_backdrop_reverse_create(gml::GMLInstance* self, gml::GMLInstance* other);
void passer_backdrop_reverse_step(gml::GMLInstance* self, gml::GMLInstance* other);
void passer_backdrop_reverse_draw(gml::GMLInstance* self, gml::GMLInstance* other);
