// Wall-following steering of the creeping enemies: a blocked way ahead turns
// the caller clockwise (−10 degrees a turn) until it is free; a free way
// turns it counter-clockwise until the next turn would meet the wall, so it
// keeps to the wall on that side. Walls and doors are solid only during the
// test and get their earlier solidity back.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

gml::GMLValue* steer_along_walls(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
void steer_along_walls(gml::GMLInstance* self);
