/*
 * Holds the room width and height globals as function-local statics, made as 0.0 on first use.
 */
#include "runekiln/lib/rooms/RoomManager.h"

namespace gml {

GMLValue& room_width_global()
{
    static GMLValue value{{.real = 0.0}, ValueTag::Real};
    return value;
}

GMLValue& room_height_global()
{
    static GMLValue value{{.real = 0.0}, ValueTag::Real};
    return value;
}

}  // namespace gml
