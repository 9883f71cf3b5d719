// The engagement steps of the enemies: the gunman closes in, backs off and
// fires (enemy_aim_and_shoot), the melee fighter runs at the target
// (enemy_move_towards), and both end with chase_decision, which tests the
// line of sight, records it in chase_state and, when walls hide the target,
// stops the enemy and plans a grid path around them. The wall set may be
// left solid; the calling step ends with walls_make_passable.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

using gml::GMLInstance;
using gml::GMLValue;

GMLValue* enemy_aim_and_shoot(GMLValue* result, GMLInstance* self, GMLInstance* other, const GMLValue* tx,
                              const GMLValue* ty, const GMLValue* spare, const GMLValue* sight);
GMLValue* enemy_move_towards(GMLValue* result, GMLInstance* self, GMLInstance* other, const GMLValue* tx,
                             const GMLValue* ty, const GMLValue* spare, const GMLValue* sight);
GMLValue* chase_decision(GMLValue* result, GMLInstance* self, GMLInstance* other, const GMLValue* tx,
                         const GMLValue* ty, const GMLValue* sight);

// The forms the other scripts call.
void enemy_aim_and_shoot(GMLInstance* self, double tx, double ty);
void enemy_move_towards(GMLInstance* self, double tx, double ty);
void chase_decision(GMLInstance* self, double tx, double ty);
