// The enemy proxy walker (objSelfCollidingProp, object 1265): a walking
// stand-in that a scene makes in place of each live enemy and sends along
// the grid path it owns. On a path it faces its way and animates at a tenth
// of the path speed; at the path's end it goes to frame 0 and stands: it
// turns toward a player closer than 96 pixels (10 degrees a step), turns
// back from a wall ahead on either axis, and drifts apart from another
// standing proxy it touches (0.5 a step away, friction 0.25, never above
// 1.5). It draws the legs (sprite 76 at twice its frame) under its body,
// each over its shadow, at its facing `dir`. Its wall contact is the
// shared bounce of the scene effects.
//
// Without a player a standing proxy keeps its facing.
#pragma once

#include <array>

#include "Software/Code/base/InstanceEffects.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::proxy_walker {

void proxy_walker_create(gml::GMLInstance* self, gml::GMLInstance* other);
void proxy_walker_step(gml::GMLInstance* self, gml::GMLInstance* other);
void proxy_walker_draw(gml::GMLInstance* self, gml::GMLInstance* other);
// Touching another proxy (other).
void proxy_walker_bump(gml::GMLInstance* self, gml::GMLInstance* other);

// The draws in their order: the legs' shadow, the legs, the body's shadow,
// the body.
std::array<props::SpriteDraw, 4> proxy_walker_draws(gml::GMLInstance* self);

}  // namespace qwv2::proxy_walker
