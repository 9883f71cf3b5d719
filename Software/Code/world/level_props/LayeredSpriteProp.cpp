/*
 * Builds a list of sprite layers for a prop and hands it to the shared layer drawing. Building is
 * kept apart from drawing, so the list can be had without painting anything. Layers are added from
 * the bottom up, and changing the order changes which frame covers which.
 */
#include "Software/Code/world/level_props/LayeredSpriteProp.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;

constexpr double kLayeredShadowOffset = 1;
constexpr double kTwoFrameLowerAlpha = 0.5;

}  // namespace

namespace qwv2::level_objects {

props::PropLayers layered_prop_layers(const GMLInstance* self)
{
    // Both frames share the prop's alpha, so they fade together.
    const double alpha = get(self, Builtin::image_alpha);
    props::PropLayers layers;
    layers.Add(props::shadow_frame(self, 0, kLayeredShadowOffset));
    layers.Add(props::own_frame(self, 1, alpha));
    layers.Add(props::own_frame(self, 0, alpha));
    return layers;
}

props::PropLayers two_frame_layers(const GMLInstance* self)
{
    props::PropLayers layers;
    // The lower frame ignores image_alpha: with that at 0 the upper frame is gone but this one
    // still shows at half strength.
    layers.Add(props::own_frame(self, 0, kTwoFrameLowerAlpha));
    layers.Add(props::own_frame(self, 1, get(self, Builtin::image_alpha)));
    return layers;
}

props::PropLayers subimg_prop_layers(GMLInstance* self)
{
    // The create event must have set subimg first. Shadow and picture take the same value, so the
    // shadow keeps the picture's shape.
    const double frame = get(self, qwv2::catalogue::VariableId::subimg);
    props::PropLayers layers;
    layers.Add(props::shadow_frame(self, frame, kLayeredShadowOffset));
    layers.Add(props::own_frame(self, frame, get(self, Builtin::image_alpha)));
    return layers;
}

}  // namespace qwv2::level_objects

void layered_prop_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_prop_layers(qwv2::level_objects::layered_prop_layers(self));
}

void two_frame_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_prop_layers(qwv2::level_objects::two_frame_layers(self));
}

// The chosen frame is kept in subimg and not in image_index, as the layers are built from subimg.
void subimg_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, qwv2::catalogue::VariableId::subimg, gml::random_real(1));
}

void subimg_prop_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_prop_layers(qwv2::level_objects::subimg_prop_layers(self));
}
