// The credits roll controller's drawing scripts, in their least form: the
// effect shows the controller's frame surface as it is, and no credit text
// rolls yet.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// (argument), no result; self is the credits roll controller. Draws its
// `screen_surface` at (0, 0) onto the current target (nothing when the
// surface is gone); the argument is not read.
gml::GMLValue* credits_draw_effect(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                   const gml::GMLValue* argument);
// (), no result. Draws nothing.
gml::GMLValue* credits_text_roll(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
