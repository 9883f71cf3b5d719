// The room constants of the compiled game code: their binder lives with the
// room creation code (their table is the catalogue's, ResourceConstants.h).
#pragma once

#include <span>

#include "Software/Code/base/ResourceConstants.h"

// Binds every room constant through the rooms pool, fourth at game start.
void bind_room_constants();
