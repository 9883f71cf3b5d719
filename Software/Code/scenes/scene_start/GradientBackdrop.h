// objGradientBackdrop (object 1575): paints the view with a vertical
// gradient from a slowly cycling colour down to black, and lights the
// keyboard in the same colour.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// dir (0 from the shared create_wave_zero) += 0.25 each frame; the
// gradient drawn from it.
void objGradientBackdrop_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
