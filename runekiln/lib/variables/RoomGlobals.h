// The built-in globals of the room, its views and its background layers.
// The room manager sets them from the room record when a room is entered;
// scripts read and change them; the room manager reads them back every
// frame (view following, background scrolling).
//
// The per-view and per-layer globals are script arrays indexed by view or
// layer number; they are the runtime's array globals that start empty
// before the game runs.
#pragma once

#include <cstdint>

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

class MemoryReader;
class MemoryWriter;

enum RoomArrayGlobal : int32_t {
    kBackgroundVisible = 0,
    kBackgroundX,
    kBackgroundY,
    kBackgroundIndex,
    kBackgroundHSpeed,
    kBackgroundVSpeed,
    kViewVisible,
    kViewXView,
    kViewYView,
    kViewWView,
    kViewHView,
    kViewXPort,
    kViewYPort,
    kViewWPort,
    kViewHPort,
    kViewHBorder,
    kViewVBorder,
    kViewHSpeed,
    kViewVSpeed,
    kViewObject,
    kViewAngle,
    kRoomArrayGlobalCount,
};

GMLValue& room_array_global(RoomArrayGlobal which);
// Element i of the array global (made when missing), for writing.
GMLValue* room_array_element(RoomArrayGlobal which, int32_t index);
// Element i as it stands: Undefined when the array has no such element.
const GMLValue* room_array_value(RoomArrayGlobal which, int32_t index);
double room_array_number(RoomArrayGlobal which, int32_t index);
void room_array_set(RoomArrayGlobal which, int32_t index, double number);

GMLValue& room_width_global();
GMLValue& room_height_global();
GMLValue& room_speed_global();
GMLValue& room_persistent_global();
GMLValue& room_last_global();
GMLValue& background_colour_global();
GMLValue& background_showcolour_global();
GMLValue& view_enabled_global();
GMLValue& view_current_global();

// The room-state globals, in one fixed order: the room's size, speed and
// persistence, the background colour switch and colour, the views switch,
// then the whole per-layer and per-view arrays. A resident room keeps them
// while it is not current, and a saved game holds them.
bool write_room_state_globals(MemoryWriter& writer);
// False when the form is truncated or damaged; the globals then hold what
// was read so far.
bool read_room_state_globals(MemoryReader& reader);
// Reads past the form without changing anything; false when it is
// truncated or damaged.
bool skip_room_state_globals(MemoryReader& reader);

}  // namespace gml
