// The gore burst placed in rooms (objGoreBurst, 1874): at its creation one
// of five splat sprites at a random angle, two hit-particle bursts and four
// gore pieces laid 5 to 21 px round it; its draw lays every sub-image of its
// sprite over the others, each fading in and out along a cosine, the phases
// spread evenly and rolling on by 2 degrees a draw.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void gore_splat_create(gml::GMLInstance* self, gml::GMLInstance* other);
void gore_splat_draw(gml::GMLInstance* self, gml::GMLInstance* other);
