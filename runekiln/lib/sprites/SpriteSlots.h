// The sprite manager's slot records as the instance runtime uses them: a
// core caches the slot of the sprite it is stepped and drawn with, adding a
// user when it fetches it and dropping the user when its sprite changes or
// it is torn down. A slot whose last user leaves is queued for unloading
// (each slot at most once).
#pragma once

#include <cstdint>
#include <vector>

namespace gml {

struct SpriteRecord;

struct SpriteSlot {
    int32_t userCount = 0;
    int32_t spriteIndex = -1;
    const SpriteRecord* record = nullptr;  // frame count, width, height
};

// The slot of a database sprite (made on first use with one user) or of a
// run-time sprite (which must exist); with addUser one user is added, to a
// slot found or made. Null for an index outside 0 to sprite count + 31, a
// database sprite the resource database does not have, and a run-time
// sprite without a slot.
SpriteSlot* sprite_acquire_slot(int32_t sprite, bool addUser);
// Drops one user; at zero the slot's index is queued for unloading.
// Indexes without a slot are ignored.
void sprite_release_slot(int32_t sprite);
// Slots queued for unloading.
const std::vector<int32_t>& sprite_unload_queue();
// Forgets every slot (the sprite manager's teardown).
void sprite_slots_reset();

}  // namespace gml
