// The touch strip spawners: at creation they lay out their touch-animated
// pieces 4 pixels apart, a row to the right at image_angle 0 (at y + 4, the
// pieces' own rotation kept) or a column below at 270 (at x + 4, each piece
// turned to 90 after its own create); at any other stored angle, nothing.
// 730 lays 8 pieces of 731, 1302 lays 14 of 1301.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void short_touch_strip_create(gml::GMLInstance* self, gml::GMLInstance* other);
void touch_strip_create(gml::GMLInstance* self, gml::GMLInstance* other);
