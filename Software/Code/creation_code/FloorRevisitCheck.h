// The floor revisit check that the room code of the levels built from
// several floors runs on every entry: the first visit of a floor is
// recorded, and on a later one the floor's exit arrows show their second
// look.
#pragma once

#include "runekiln/lib/instance/GMLInstance.h"

// The floor of the current room (0 for rooms 19 and 331, 51 and 333, 52 and
// 335, 53 and 336 give 1 to 3; 158 to 160 give 0 to 2; any other room 0);
// when its flag in room_visited_flags is above 0, every exit arrow
// (objExitMarker) gets control_enabled 0, otherwise the flag becomes 1.
void floor_revisit_check(gml::GMLInstance* self, gml::GMLInstance* other);
