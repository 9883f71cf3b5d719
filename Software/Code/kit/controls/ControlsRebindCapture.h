// The capture of a new binding on the controls screens: run by a screen's
// step once per step while it captures. It waits until the accept input
// that started the capture is released, then takes the next newly pressed
// key, mouse button or pad control that suits the row and the device kind
// the screen edits, binds it to the row's slot and ends the capture once
// the row has all its inputs (four keys for the movement row, one input
// for any other).
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// (), no result. Self is the screen: `selected` (the row), `row_entry` (row
// to entry), `entry_part_count` (entry to its number of inputs),
// `capture_part` (the input being asked; the direction on the movement
// row), `capture_armed` (0 until the accept input is released),
// `last_device` (0 keyboard, 1 mouse, 2 pad). A capture ends with
// `menu_state` 1, `editing` 0, `capture_armed` 0 and `capture_part` at the
// entry's last input. A pad capture also ends, binding nothing, when the
// pad is gone: nothing else could end it.
gml::GMLValue* controls_rebind_capture(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
