// The game controller's ten tutorial prompt texts, loaded from the
// localisation table with the controls the player actually uses in place of
// the control tokens ("[WASD]", "[SHIFT]", "[RMB]", "[SPACE]", "[LMB]",
// "[SCROLL WHEEL]").
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// (), no result; self is the game controller. Three texts have a second
// version for an XInput-class pad in player slot 0. With keyboard or mouse
// a token becomes the bound key or button name in brackets ("[F]"), with a
// gamepad the button image tag alone.
gml::GMLValue* control_prompts(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
