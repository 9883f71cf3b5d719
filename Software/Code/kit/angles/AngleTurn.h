// Turning an angle toward a target angle by at most a step.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// The current angle snapped into 0..359 (above 359 to 0, below 0 to 359),
// turned toward the target by at most step degrees the short way round (a
// half turn goes the way the difference's sign says); not wrapped again.
gml::GMLValue* angle_turn_towards(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                  const gml::GMLValue* current, const gml::GMLValue* target, const gml::GMLValue* step);
double angle_turn_towards(double current, double target, double step);
