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
