// The floor revisit check that the room code of multi-floor levels runs on
// every entry (the name room_revisit_check goes for it too): it records the
// floor's visit in room_visited_flags (script global 1021) and, on a return
// to a floor visited before, switches the floor's exit arrows (object 709)
// to their second look by setting their variable 75 to 0.
#pragma once

#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/value/GMLValue.h"

// The floor number of the current room: 19 and 331 -> 0, 51 and 333 -> 1,
// 52 and 335 -> 2, 53 and 336 -> 3, 158 -> 0, 159 -> 1, 160 -> 2, any other
// room 0.
int floor_number_of_current_room();

// No result; writes nothing on self or other.
gml::GMLValue* floor_revisit_check(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
