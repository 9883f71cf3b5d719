#include "Software/Code/kit/draw/PropLayers.h"

#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::props {

namespace {

constexpr double kLayerBlack = 0;
constexpr double kLayerShadowAlpha = 0.5;

}  // namespace

SpriteDraw own_frame(const gml::GMLInstance* self, double frame, double alpha)
{
    SpriteDraw draw = self_sprite_draw(self);
    draw.frame = frame;
    draw.alpha = alpha;
    return draw;
}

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

}  // namespace qwv2::props
