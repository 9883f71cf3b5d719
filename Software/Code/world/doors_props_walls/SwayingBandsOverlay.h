// The swaying bands overlay 1738: two bands of sprite 3010 scroll down a
// half-resolution trail surface while swaying by up to 3 degrees; the
// trail is smeared into itself (2 pixels up, stretched, darkened 5 %) every
// step and shown at double size over the view, tinted between aqua and
// fuchsia, with the sharp bands drawn over it. The draw works in screen
// space and gives the camera's projection back afterwards.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void overlay_create(gml::GMLInstance* self, gml::GMLInstance* other);
void overlay_step(gml::GMLInstance* self, gml::GMLInstance* other);
void overlay_draw(gml::GMLInstance* self, gml::GMLInstance* other);
// The sprites of a band for a trail surface `width` pixels wide: the whole
// numbers c >= 0 with c < width / 32 + 2 (12 for 320).
int overlay_band_length(double width);
