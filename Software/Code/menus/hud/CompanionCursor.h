// The aim cursor while a companion fighter and a character of the variant
// player family are both present: the aim is updated and kept inside the
// view, the level controller moved there, the aim snapped to a locked-on
// target, and the controller's sprite drawn at the aim with a drop shadow
// and an additive glow, upright on the screen. In room coordinates.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Self is the level controller. Without both objects it does nothing. No
// result.
gml::GMLValue* companion_cursor_draw(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
