// Joint pieces at level start: the game controller's creation adds a joint
// piece beside every horizontal wall piece (and wide obstacle) that has a
// wall or solid obstacle just above its right-hand end.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// (), no result; self is the game controller. For objects 7, 32, 1272 and
// 683 in that order, each live instance (descendants included) that, moved
// to (x + 8, y - 8), meets a wall or else a solid obstacle gets a joint
// piece created at (x + 32, y): object 1339 beside object 32, object 1338
// beside the others. The piece keeps the joint's id in its new_id.
gml::GMLValue* level_add_wall_joints(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
