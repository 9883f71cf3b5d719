/*
 * Builds a prop's picture as a list of fixed-frame layers, kept apart from the handler that draws
 * them.
 */
#include "Software/Code/world/level_objects/LayeredSpriteProp.h"

#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;

constexpr double kLayeredShadowOffset = 1;

}  // namespace

namespace qwv2::level_objects {

props::PropLayers layered_prop_layers(const GMLInstance* self)
{
    // Both body frames get the instance's alpha, so they fade together. The order of adding
    // matters, as frame 1 must lie under frame 0.
    const double alpha = get(self, Builtin::image_alpha);
    props::PropLayers layers;
    layers.Add(props::shadow_frame(self, 0, kLayeredShadowOffset));
    layers.Add(props::own_frame(self, 1, alpha));
    layers.Add(props::own_frame(self, 0, alpha));
    return layers;
}

}  // namespace qwv2::level_objects

void layered_prop_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_prop_layers(qwv2::level_objects::layered_prop_layers(self));
}
