/*
 * Keeps one table of sprite slots for the whole program, indexed by sprite number, each slot with
 * a user count. Acquiring fills an empty position on demand, and releasing counts down until the
 * index joins the unload queue. Queuing leaves the slot in the table; sprite_slots_reset destroys
 * the slots, and pointers obtained earlier must not be used after it.
 */
#include "runekiln/lib/sprites/SpriteSlots.h"

#include <algorithm>
#include <cstddef>
#include <memory>

#include "runekiln/lib/resources/ResourceDatabase.h"

namespace gml {

namespace {

constexpr int32_t kRuntimeSprites = 32;

struct SlotTable {
    // Slots are held by pointer so that their addresses survive a resize, since callers keep them.
    std::vector<std::unique_ptr<SpriteSlot>> slots;
    std::vector<int32_t> unloadQueue;
};

SlotTable& table()
{
    static SlotTable slots;
    return slots;
}

int32_t sprite_count()
{
    const ResourceDatabase* database = ResourceDatabase::Instance();
    return database ? database->SpriteCount() : 0;
}

std::unique_ptr<SpriteSlot>* find_position(int32_t sprite)
{
    if (sprite < 0 || sprite >= sprite_count() + kRuntimeSprites) return nullptr;
    SlotTable& t = table();
    // Growth may move the elements, so a returned position holds only until the next call that
    // grows the table.
    if (t.slots.size() <= static_cast<size_t>(sprite)) t.slots.resize(static_cast<size_t>(sprite) + 1);
    return &t.slots[static_cast<size_t>(sprite)];
}

}  // namespace

SpriteSlot* sprite_acquire_slot(int32_t sprite, bool addUser)
{
    std::unique_ptr<SpriteSlot>* position = find_position(sprite);
    if (!position) return nullptr;
    if (!*position) {
        const ResourceDatabase* database = ResourceDatabase::Instance();
        if (sprite >= sprite_count() || !database || !database->HasSprite(sprite)) return nullptr;
        auto slot = std::make_unique<SpriteSlot>();
        slot->spriteIndex = sprite;
        slot->record = database->GetSpriteRecord(sprite);
        // A first acquire with addUser therefore ends at 2 users, without it at 1.
        slot->userCount = 1;
        *position = std::move(slot);
    }
    if (addUser) ++(*position)->userCount;
    return position->get();
}

void sprite_release_slot(int32_t sprite)
{
    std::unique_ptr<SpriteSlot>* position = find_position(sprite);
    if (!position || !*position) return;
    SpriteSlot& slot = **position;
    if (slot.userCount > 0) --slot.userCount;
    if (slot.userCount == 0) {
        std::vector<int32_t>& queue = table().unloadQueue;
        if (std::find(queue.begin(), queue.end(), sprite) == queue.end()) queue.push_back(sprite);
    }
}

const std::vector<int32_t>& sprite_unload_queue() { return table().unloadQueue; }

void sprite_slots_reset()
{
    table().slots.clear();
    table().unloadQueue.clear();
}

}  // namespace gml
