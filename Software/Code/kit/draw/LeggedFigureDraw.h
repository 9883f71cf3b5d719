// The four draws of a figure walking on a separate pair of legs: the legs
// sprite at its frame and the instance's own sprite at its frame, each once
// as a black silhouette at alpha 0.5 one pixel right and down and once at
// the instance's position with its blend and alpha; all with its scales
// and the given facing. The objects that use it draw them in their own
// order (a story actor draws both shadows first, then the legs and the
// body).
#pragma once

#include <array>

#include "Software/Code/base/InstanceEffects.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::props {

struct LeggedDraws {
    props::SpriteDraw legsShadow;
    props::SpriteDraw legs;
    props::SpriteDraw bodyShadow;
    props::SpriteDraw body;
};

LeggedDraws legged_draws(const gml::GMLInstance* self, double legsSprite, double legsFrame, double angle);

template <size_t N>
void draw_in_order(const std::array<props::SpriteDraw, N>& draws)
{
    for (const props::SpriteDraw& draw : draws) props::draw_sprite_with(draw);
}

}  // namespace qwv2::props
