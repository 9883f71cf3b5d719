// The path walker pair of a story room: the partner (objPathWalkerPartner,
// object 2127) and the lead (object 2128, whose create and step are the
// story characters'). Both draw a body over walking legs (sprite 299): the
// legs' shadow, the body's shadow, the legs, the body.
//
// The partner starts 64 pixels above its placed position at random body and
// legs frames and walks a fixed route into the room: down to y 32, left to
// x 400, down-left to x 288 or y 144, then left to x 240 (down to y 160 on
// the way), where it faces the room's player character (object 2126) and
// waits (state 4). When the lead moves it on (state 5) it climbs to y 32
// (right to x 400 on the way), goes right to x 464, up past the top to
// y -48 and stays there. Each step it moves it adds 0.125 to its body frame
// and 0.2 to its legs frame.
//
// Without a player character when it arrives, it waits there keeping its
// facing.
#pragma once

#include <array>

#include "Software/Code/base/InstanceEffects.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::path_walker {

void path_walker_create(gml::GMLInstance* self, gml::GMLInstance* other);
void path_walker_step(gml::GMLInstance* self, gml::GMLInstance* other);
void legged_walker_draw(gml::GMLInstance* self, gml::GMLInstance* other);

std::array<props::SpriteDraw, 4> legged_walker_draws(gml::GMLInstance* self);

}  // namespace qwv2::path_walker
