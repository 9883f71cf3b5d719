// The level controller's per-room level-clear check (other subsystems call
// the same script `room_setup`): once per end step it decides whether the
// room being played is clear of enemies, downed enemies, enemy bullets and
// dead bodies, and the first time it is, sets the controller's
// `enemies_cleared` (#98) and creates the room's level-clear object. Each
// difficulty mode (global.hard_mode) has its chain of rooms; the chains
// correspond position by position (LevelClearPositions.h).
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// (), no result; self is the level controller. Any hard_mode but 0 and 1
// runs no chain.
gml::GMLValue* level_clear_check(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
