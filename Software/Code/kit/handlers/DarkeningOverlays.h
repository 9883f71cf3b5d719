// Two overlays that darken a rectangle the room's instance creation code
// gives them (x1, y1, x2, y2) by drawing in the multiplying blend mode: the
// band (object 2295), from nothing at y1 to black 12 px below its own y and
// black below that; and the tinted rectangle (object 1417), a slightly
// flickering pale blue-grey.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void darkness_band_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void tinted_dark_rect_draw(gml::GMLInstance* self, gml::GMLInstance* other);
