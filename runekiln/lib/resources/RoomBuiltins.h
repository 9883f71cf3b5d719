// The room built-ins of the scripts: room changes, the room order, room
// names and copies, and changes to a room's record (placed instances,
// tiles, size). A room is given by its handle; operations on a room without
// a record do nothing (room_instance_add answers -1).
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

// The change happens at the next frame.
GMLValue* room_goto(GMLValue* result, const GMLValue* room);
GMLValue* room_goto_next(GMLValue* result);
// The room after it in the order (the first after the last); -1 when the
// room is not in the order; 0 for an unknown handle.
GMLValue* room_next(GMLValue* result, const GMLValue* room);
// The room before it in the order (0 for the first); -1 when the room is
// not in the order; 0 for an unknown handle.
GMLValue* room_previous(GMLValue* result, const GMLValue* room);
GMLValue* room_exists(GMLValue* result, const GMLValue* room);
// The room's name, "" for an unknown handle.
GMLValue* room_get_name(GMLValue* result, const GMLValue* room);
// A copy of the room with a handle of its own; its index, -1 on failure,
// 0 for an unknown handle.
GMLValue* room_duplicate(GMLValue* result, const GMLValue* room);
// A placed instance added to the room's record; its id.
GMLValue* room_instance_add(GMLValue* result, const GMLValue* room, const GMLValue* x, const GMLValue* y,
                            const GMLValue* object);
// Empties the room's placed instances and destroys its live instances.
GMLValue* room_instance_clear(GMLValue* result, const GMLValue* room);
GMLValue* room_tile_clear(GMLValue* result, const GMLValue* room);
GMLValue* room_set_width(GMLValue* result, const GMLValue* room, const GMLValue* width);
GMLValue* room_set_height(GMLValue* result, const GMLValue* room, const GMLValue* height);
// The object index of the first object (by index) with that name;
// undefined when none.
GMLValue* object_find_by_name(GMLValue* result, const GMLValue* name);
// The localised text of a text id in the current language.
GMLValue* get_localized_string(GMLValue* result, const GMLValue* id);

}  // namespace gml
