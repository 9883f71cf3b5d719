// The pictures two level objects prepare in surfaces of their own, put on
// the screen with a one-pixel outline: every panel's surface (object 167) at
// the left edge a third of the way down, outlined in a flashing yellow, and
// every "LEVEL CLEAR" banner's (object 238) in the middle, outlined in
// black. A surface that does not exist draws nothing.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// In the HUD projection; neither uses self. No result.
gml::GMLValue* panel_surface_draw(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* level_clear_banner_draw(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
