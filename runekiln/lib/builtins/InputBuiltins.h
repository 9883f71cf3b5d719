// Keyboard and mouse queries. When the calling instance's object has an
// input filter, the filter answers (held questions: kind 2 for keys, 5 for
// buttons), so the keys follow the player's bindings; otherwise the input
// manager's state answers.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

class GMLInstance;

GMLValue* keyboard_check(GMLValue* result, GMLInstance* self, GMLInstance* other, const GMLValue* key);
GMLValue* keyboard_check_direct(GMLValue* result, GMLInstance* self, GMLInstance* other, const GMLValue* key);
GMLValue* mouse_check_button(GMLValue* result, GMLInstance* self, GMLInstance* other, const GMLValue* button);
// Moves the mouse to (x, screen base height - y), both in single precision.
GMLValue* window_mouse_set(GMLValue* result, const GMLValue* x, const GMLValue* y);

}  // namespace gml
