// The swaying rosettes (objRosetteAqua 660, objRosetteOrange 1748,
// objRosetteViolet 661, objRosetteVioletAlt 1193), placed in scenes: the
// instance's own sprite in the middle and round it a ring of 8 to 16
// pieces 10 pixels out, each pointing outward, swaying about its direction,
// breathing in width and shimmering in colour. The members differ only in
// the constants of one table. The shared visibility step keeps `in_view`;
// a rosette more than 80 pixels outside view 0 draws and computes nothing,
// and its phases stand still.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void rosette_create(gml::GMLInstance* self, gml::GMLInstance* other);
void rosette_draw(gml::GMLInstance* self, gml::GMLInstance* other);
