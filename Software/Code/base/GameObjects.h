// What the runtime needs to know about the game's objects to build its
// event tables, handed over by register_game_events (GameEvents.h).
#pragma once

#include <cstdint>

#include "catalogue/Objects.h"

namespace qwv2 {

// The game's objects: registrations name objects below this count.
inline constexpr int32_t kGameObjectCount = catalogue::kObjectIdCount;

// The parents whose dispatchers their descendants fall back to: the player
// parent and the weapon parent.
inline constexpr int32_t kDispatchFallbackParents[] = {
    catalogue::ToIndex(catalogue::ObjectId::objPlayerParent),
    catalogue::ToIndex(catalogue::ObjectId::objWeaponParent),
};

// The catalogue's name of an object, null when it has none.
const char* game_object_name(int32_t object);

}  // namespace qwv2
