// The sprite layers a prop's draw is built from, in drawing order: the
// layered draws compute their layers here (so they can be read without a
// graphics context) and draw them with draw_prop_layers.
#pragma once

#include <array>
#include <cstddef>

#include "Software/Code/base/InstanceEffects.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::props {

struct PropLayers {
    static constexpr size_t kMax = 4;
    std::array<SpriteDraw, kMax> layer{};
    size_t count = 0;

    void Add(const SpriteDraw& draw)
    {
        if (count < kMax) layer[count++] = draw;
    }
};

// Frame `frame` of the instance's sprite at its position, scales and angle,
// with its blend colour and the given alpha.
SpriteDraw own_frame(const gml::GMLInstance* self, double frame, double alpha);
// Frame `frame` in black at alpha 0.5, moved (offset, offset).
SpriteDraw shadow_frame(const gml::GMLInstance* self, double frame, double offset);
void draw_prop_layers(const PropLayers& layers);

// The stacked prop's three sprites, whatever its own frame: frame 2, then
// frame 1 in dark grey at alpha 0.5 moved (2, 2) as a shadow between, then
// frame 0 on top; the frames with the instance's blend and alpha.
PropLayers stacked_prop_layers(const gml::GMLInstance* self);

}  // namespace qwv2::props
