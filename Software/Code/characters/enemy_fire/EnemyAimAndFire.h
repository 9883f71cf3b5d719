// The gun enemies' attack step: beyond 280 pixels from the target the enemy
// stops attacking and chases the player along a grid path; within it, it
// stands, aims (snapping at the player beyond 96 pixels, turning up to 10
// degrees a step nearer, stepping 1.5 pixels away per free axis nearer than
// 48) and, while it has ammunition, counts its fire_delay down and fires
// through enemy_weapon_fire once the delay has run out.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

void enemy_aim_and_fire(gml::GMLInstance* self, double tx, double ty);
// The script; its last three arguments are not read.
gml::GMLValue* enemy_aim_and_fire(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                  const gml::GMLValue* tx, const gml::GMLValue* ty, const gml::GMLValue*,
                                  const gml::GMLValue*, const gml::GMLValue*);
