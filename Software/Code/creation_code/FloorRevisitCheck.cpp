/*
 * Keeps one visited flag per floor and reacts to repeat visits. Rooms with the same floor number
 * share a flag: once room 19 has set flag 0, entering room 331 counts as a later visit until that
 * flag is cleared.
 */
#include "Software/Code/creation_code/FloorRevisitCheck.h"

#include "Software/Code/creation_code/BodyForms.h"

using namespace qwv2::creation_code;
using enum qwv2::catalogue::RoomId;

namespace {

struct FloorRevisitRoom {
    RoomId room;
    uint32_t floor;
};

// Tested in this order; the first match gives the floor.
constexpr FloorRevisitRoom kFloorRevisitRooms[] = {
    {room_19, 0},  {room_331, 0}, {room_51, 1},  {room_333, 1}, {room_52, 2},  {room_335, 2},
    {room_53, 3},  {room_336, 3}, {room_158, 0}, {room_159, 1}, {room_160, 2},
};

}  // namespace

void floor_revisit_check(gml::GMLInstance*, gml::GMLInstance*)
{
    // Stays 0 when no row matches, so an unlisted room uses flag 0 too.
    uint32_t floor = 0;
    for (const FloorRevisitRoom& entry : kFloorRevisitRooms)
        if (room_is(entry.room)) {
            floor = entry.floor;
            break;
        }
    GMLValue* flag = global_element(GlobalSlot::room_visited_flags, floor);
    if (gml::value_number(flag) > 0)
        with_object(ObjectId::objExitMarker,
                    [](GMLInstance* arrow) { set_variable(arrow, VariableId::control_enabled, 0.0); });
    else
        gml::value_set_real(flag, 1);
}
