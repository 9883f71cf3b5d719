/*
 * Holds the scalar globals of the current room as file-level values and reaches the per-layer and
 * per-view arrays through the array globals, using the RoomArrayGlobal number as their index.
 * Writers go through room_array_element, which makes a missing element, while readers go through
 * room_array_value, which answers Undefined instead. The three state functions go over the scalars
 * first and the arrays by rising number after them, so a form written by one can be read or
 * skipped by the others.
 */
#include "runekiln/lib/variables/RoomGlobals.h"

#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/value/ValueSerialize.h"

namespace gml {

namespace {

static_assert(kRoomArrayGlobalCount <= kEmptyArrayGlobalCount, "the room arrays are among the array globals");

GMLValue make_zero()
{
    GMLValue value;
    value_init_zero(&value);
    return value;
}

GMLValue g_roomWidth = make_zero();
GMLValue g_roomHeight = make_zero();
GMLValue g_roomSpeed = make_zero();
GMLValue g_roomPersistent = make_zero();
// Not listed in kScalarState, so the saved form leaves it out, as it does g_viewCurrent.
GMLValue g_roomLast = make_zero();
GMLValue g_backgroundColour = make_zero();
GMLValue g_backgroundShowColour = make_zero();
GMLValue g_viewEnabled = make_zero();
GMLValue g_viewCurrent = make_zero();

// The shared answer for elements that do not exist; readers get it as a const pointer and must not
// write to it.
GMLValue g_undefined{{.bits = 0}, ValueTag::Undefined};

// The scalar room-state globals, in their saved order.
GMLValue* const kScalarState[] = {
    &g_roomWidth,        &g_roomHeight,  &g_roomSpeed, &g_roomPersistent, &g_backgroundShowColour,
    &g_backgroundColour, &g_viewEnabled,
};

}  // namespace

GMLValue& room_array_global(RoomArrayGlobal which) { return empty_array_global(which); }

GMLValue* room_array_element(RoomArrayGlobal which, int32_t index)
{
    // A negative index writes to element 0, so -1 and 0 give the same slot here, whereas
    // room_array_value answers Undefined for -1.
    if (index < 0) return value_element(&room_array_global(which), 0);
    return value_element(&room_array_global(which), static_cast<uint32_t>(index));
}

const GMLValue* room_array_value(RoomArrayGlobal which, int32_t index)
{
    GMLValue& array = room_array_global(which);
    if (index < 0) return &g_undefined;
    // A global that holds a plain value instead of an array counts as its own element 0: if it
    // holds 5, index 0 reads 5 and index 1 reads Undefined.
    if (value_tag(&array) != ValueTag::Array) return index == 0 ? &array : &g_undefined;
    const GMLValue* element = value_element_get(&array, static_cast<uint32_t>(index));
    return element ? element : &g_undefined;
}

double room_array_number(RoomArrayGlobal which, int32_t index) { return value_number(room_array_value(which, index)); }

void room_array_set(RoomArrayGlobal which, int32_t index, double number)
{
    value_set_real(room_array_element(which, index), number);
}

GMLValue& room_width_global() { return g_roomWidth; }
GMLValue& room_height_global() { return g_roomHeight; }
GMLValue& room_speed_global() { return g_roomSpeed; }
GMLValue& room_persistent_global() { return g_roomPersistent; }
GMLValue& room_last_global() { return g_roomLast; }
GMLValue& background_colour_global() { return g_backgroundColour; }
GMLValue& background_showcolour_global() { return g_backgroundShowColour; }
GMLValue& view_enabled_global() { return g_viewEnabled; }
GMLValue& view_current_global() { return g_viewCurrent; }

// The order of kScalarState and the numbers of RoomArrayGlobal are the layout of the form, so
// reordering or adding an entry changes what older forms mean. The first failure stops the walk,
// with the earlier values already written.
bool write_room_state_globals(MemoryWriter& writer)
{
    for (GMLValue* value : kScalarState)
        if (!value_serialise(value, writer)) return false;
    for (int32_t i = 0; i < kRoomArrayGlobalCount; ++i)
        if (!value_serialise(&room_array_global(static_cast<RoomArrayGlobal>(i)), writer)) return false;
    return true;
}

bool read_room_state_globals(MemoryReader& reader)
{
    for (GMLValue* value : kScalarState)
        if (!value_load(value, reader)) return false;
    for (int32_t i = 0; i < kRoomArrayGlobalCount; ++i)
        if (!value_load(&room_array_global(static_cast<RoomArrayGlobal>(i)), reader)) return false;
    return true;
}

bool skip_room_state_globals(MemoryReader& reader)
{
    // Taken from the same table and enum that the writer walks, so the count follows them: 7
    // scalars and 21 arrays make 28 values.
    constexpr int32_t kCount =
        static_cast<int32_t>(sizeof kScalarState / sizeof kScalarState[0]) + kRoomArrayGlobalCount;
    for (int32_t i = 0; i < kCount; ++i)
        if (!value_skip(reader)) return false;
    return true;
}

}  // namespace gml
