// objGradientBackdrop (object 1575): paints the view with a vertical
// gradient from a slowly cycling colour down to black, and lights the
// keyboard in the same colour.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// dir := 0.
void objGradientBackdrop_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objGradientBackdrop_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
