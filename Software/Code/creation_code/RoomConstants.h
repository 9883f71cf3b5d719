// The room constants of the compiled game code: their table and binder live
// with the room creation code.
#pragma once

#include <span>

#include "Software/Code/app/ResourceConstants.h"

// The rooms that have a constant, as ascending inclusive ranges.
std::span<const IndexRange> room_constant_ranges();
// Binds every room constant through the rooms pool, fourth at game start.
void bind_room_constants();
