/*
 * Composes a prop from several frames of its own sprite, each a copy of the instance's draw with a
 * few fields changed. The layers are collected first and then drawn in the order they were added,
 * so later ones cover earlier ones.
 */
#include "Software/Code/kit/draw/PropLayers.h"

#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::props {

namespace {

constexpr double kLayerBlack = 0;
constexpr double kLayerShadowAlpha = 0.5;
constexpr double kStackedShadeGrey = 0x404040;
constexpr double kStackedShadeOffset = 2;

}  // namespace

SpriteDraw own_frame(const gml::GMLInstance* self, double frame, double alpha)
{
    SpriteDraw draw = self_sprite_draw(self);
    draw.frame = frame;
    draw.alpha = alpha;
    return draw;
}

// The shadow's alpha is fixed at 0.5 and does not follow image_alpha.
SpriteDraw shadow_frame(const gml::GMLInstance* self, double frame, double offset)
{
    SpriteDraw draw = own_frame(self, frame, kLayerShadowAlpha);
    draw.x += offset;
    draw.y += offset;
    draw.colour = kLayerBlack;
    return draw;
}

void draw_prop_layers(const PropLayers& layers)
{
    for (size_t i = 0; i < layers.count; ++i) draw_sprite_with(layers.layer[i]);
}

// From back to front: frame 2, frame 1 as a grey shade two pixels right and down, then frame 0 on
// top.
PropLayers stacked_prop_layers(const gml::GMLInstance* self)
{
    const double alpha = gml::script::get(self, gml::script::Builtin::image_alpha);
    PropLayers layers;
    layers.Add(own_frame(self, 2, alpha));
    SpriteDraw shade = own_frame(self, 1, kLayerShadowAlpha);
    shade.x += kStackedShadeOffset;
    shade.y += kStackedShadeOffset;
    shade.colour = kStackedShadeGrey;
    layers.Add(shade);
    layers.Add(own_frame(self, 0, alpha));
    return layers;
}

}  // namespace qwv2::props
