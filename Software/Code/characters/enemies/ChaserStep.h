// The step of the chasing enemies: idle at the home point until they notice
// the player, run at the player while they see it, follow a grid path when
// walls or sight blockers hide it, strike from close range, and give up
// when a dead body appears.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

gml::GMLValue* enemy_step_chaser(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
void enemy_step_chaser(gml::GMLInstance* self);
// The part of a chase step every chasing kind shares: a chase that lost sight
// of the player (state 2) starts a grid path towards it and hunts along it
// (state 3), and the animation runs at a tenth of the path or move speed.
void chase_follow_path(gml::GMLInstance* self, double px, double py);
