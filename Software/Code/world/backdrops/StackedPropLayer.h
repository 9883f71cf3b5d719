// The stacked props' layer (objStackedPropLayer): a draw-only object that
// draws the four stacked props (which keep themselves invisible) at its own
// depth: all of the first prop object's instances, then the second's, the
// third's and the fourth's, each as its three stacked sprites. The scene
// capture performs this draw too, so the props show in captured pictures.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void stacked_prop_layer_draw(gml::GMLInstance* self, gml::GMLInstance* other);
