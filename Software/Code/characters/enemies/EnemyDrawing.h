// The enemy kinds' draw: walking legs under the body (while the enemy moves
// or has a path), a black shadow one pixel down and right, and the body,
// turned and mirrored by the kind's routine. The standard routine draws
// wherever the enemy is; the culled routines of the gun and bulletproof
// kinds draw nothing outside the camera rectangle grown by the sprite's size
// and 10 pixels, and turn the body (`facing`) to the walking direction while
// the enemy is calm. The draw handler records the layers that
// enemy_draw_layers computes.
#pragma once

#include <cstddef>

#include "Software/Code/base/InstanceEffects.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::enemies {

// Up to four layers in drawing order.
struct DrawLayers {
    props::SpriteDraw layer[4];
    size_t count = 0;
};

// The layers of the enemy's draw this frame, with the routine's writes of
// `facing` made.
DrawLayers enemy_draw_layers(gml::GMLInstance* self);

}  // namespace qwv2::enemies

// The draw handler of every kind of the member tables.
void enemy_draw(gml::GMLInstance* self, gml::GMLInstance* other);
