// Least forms of the handlers that other subsystems will own, registered
// only for the objects this folder's panes create or are: the flickering
// puff (1158) plays eight
// frames at 0.8 to 1.0 a step at a random alpha and is gone at
// its animation end, and the long
// pane's create stops its animation.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void flicker_puff_create(gml::GMLInstance* self, gml::GMLInstance* other);
void flicker_puff_step(gml::GMLInstance* self, gml::GMLInstance* other);
