// A knocked-down body getting up: by the body's sprite a standing enemy of
// the matching kind takes its place, unarmed, facing the way the body lay,
// marked as got up and remembering where it fell; one that would stand in
// a wall stands where the body was made instead. The body is destroyed
// whatever its sprite; a sprite no row names makes no enemy.
#pragma once

#include <cstdint>
#include <vector>

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Self the body.
void enemy_get_up(gml::GMLInstance* self);
gml::GMLValue* enemy_get_up(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

// Every body sprite that gets up as an enemy (floor and wall poses), in the
// order of the rows: the sprites whose get-up animation the content must
// give more than one frame.
std::vector<int32_t> enemy_get_up_bodies();
