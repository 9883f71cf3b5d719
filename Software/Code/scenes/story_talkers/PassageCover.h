// The least form of the passage's cover (objPassageCover, object 1305), as
// far as the passage exit needs it: it starts unkicked (state 0, from the
// spot character family's create in scenes/story_talkers/) and spins
// by its speed while the kick sends it sliding. Drawn by default.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_angle += speed.
void objPassageCover_Step(gml::GMLInstance* self, gml::GMLInstance* other);
