/*
 * Maps the current room to a floor number and uses that number as the index of a visited flag. A
 * first entry only sets the flag; a later one leaves it set and changes the exit markers instead.
 */
#include "Software/Code/level/creation_code/FloorRevisitCheck.h"

#include "Software/Code/level/creation_code/BodyForms.h"

namespace {

using namespace qwv2::creation_code;
using enum qwv2::catalogue::RoomId;

struct FloorOfRoom {
    RoomId room;
    int floor;
};

// Tested in this order; the first match holds.
constexpr FloorOfRoom kFloorRevisitRooms[] = {
    {room_19, 0}, {room_331, 0}, {room_51, 1},  {room_333, 1}, {room_52, 2},  {room_335, 2},
    {room_53, 3}, {room_336, 3}, {room_158, 0}, {room_159, 1}, {room_160, 2},
};

}  // namespace

int floor_number_of_current_room()
{
    for (const FloorOfRoom& row : kFloorRevisitRooms)
        if (room_is(row.room)) return row.floor;
    // An unlisted room falls back to 0 and so shares its flag with rooms 19, 331 and 158.
    return 0;
}

gml::GMLValue* floor_revisit_check(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    const auto floor = static_cast<uint32_t>(floor_number_of_current_room());
    gml::GMLValue* visited = global_element(GlobalSlot::room_visited_flags, floor);
    if (truthy(gml::value_number(visited))) {
        with_object(ObjectId::objExitMarker,
                    [](gml::GMLInstance* arrow) { set_variable(arrow, VariableId::control_enabled, 0); });
    } else {
        // Marked only after the test, so the first entry does not count as a return.
        gml::value_set_real(visited, 1);
    }
    return gml::value_init_real(result, 0);
}
