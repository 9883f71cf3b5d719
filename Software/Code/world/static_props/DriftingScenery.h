// The title screen's drifting scenery (objDriftingScenery), which the title
// menu creates and draws: it drifts left at 1 to 1.5 px a step on one of
// four sprites, shows frame 4 in the middle of the room and one frame more
// (less) every 20 px to the right (left), clamped to 0..8, and goes once it
// is more than 64 px past the left edge.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void drifting_scenery_create(gml::GMLInstance* self, gml::GMLInstance* other);
void drifting_scenery_step(gml::GMLInstance* self, gml::GMLInstance* other);
