// The built-in global variables room, mouse_x and mouse_y.
//
// room holds a room index. Assigning it only stores the number; the room
// manager sees the difference at its next room-change check and enters that
// room then, so room == r stays false until the next frame's room change.
#pragma once

#include <cstdint>

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

// Stores the scalar view truncated toward zero.
void room_set(const GMLValue* value);
GMLValue* room_get(GMLValue* result);
int32_t room_global();
// Compare with the index of the room manager's current room (false for
// room_equals while there is none).
bool room_equals(const GMLValue* value);
bool room_differs(const GMLValue* value);

// The mouse position in the room as the input manager's last step left it.
GMLValue* mouse_x_get(GMLValue* result);
GMLValue* mouse_y_get(GMLValue* result);

}  // namespace gml
