/*
 * The draw event builds a fresh two-layer list from the instance's current values and hands it
 * straight to the shared layer drawing, so nothing is kept between draws.
 */
#include "Software/Code/scenes/cutscenes/TwoLayerProp.h"

#include "runekiln/lib/script/ScriptAccess.h"

namespace {

constexpr double kTwoLayerUnderAlpha = 0.5;

}  // namespace

namespace qwv2::dialogue {

props::PropLayers two_layer_prop_layers(const gml::GMLInstance* self)
{
    props::PropLayers layers;
    // Added first so that it lies under frame 0.
    layers.Add(props::own_frame(self, 1, kTwoLayerUnderAlpha));
    layers.Add(props::own_frame(self, 0, gml::script::get(self, gml::script::Builtin::image_alpha)));
    return layers;
}

}  // namespace qwv2::dialogue

void objExitGuardSetPropD_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    qwv2::props::draw_prop_layers(qwv2::dialogue::two_layer_prop_layers(self));
}
