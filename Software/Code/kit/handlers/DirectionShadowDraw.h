// The draw of the figures that face their direction of motion: the
// instance's sprite turned by its direction (not its image_angle), first
// one pixel down and right in black at half alpha, then in its own blend
// and alpha. Shared by the ambush creature, the idle enemy kinds, the
// bystander, the idle smoker prop and the finishable crawler.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void shadow_by_direction_draw(gml::GMLInstance* self, gml::GMLInstance* other);
