// The room a screen goes on to when it ends: the room a global names, or the
// menu home room (room 0) when that names no room, so that a screen never
// stays black asking for a room that does not exist.
#pragma once

#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2 {

inline double room_or_menu_home(const gml::GMLValue* room)
{
    gml::script::Value exists;
    gml::room_exists(exists.out(), room);
    return exists.Number() > 0 ? gml::value_number(room) : 0;
}

}  // namespace qwv2
