// Room creation code of the level rooms.
#pragma once

#include "runekiln/lib/instance/GMLInstance.h"

// Rooms 179, 180, 350 and 351: builds the room's motion-planning grid, so
// that the enemies plan their paths over the room as it is entered.
void room179_Create(gml::GMLInstance* self, gml::GMLInstance* other);
