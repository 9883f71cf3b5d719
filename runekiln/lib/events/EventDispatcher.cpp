/*
 * Finds handlers by binary search in a sorted array, and on a miss goes on through a chain of
 * fallback dispatchers, held by plain pointer, which must outlive this one. For collisions,
 * CollisionPairs flattens the chain into one list, SetCollisions takes a resolved list, and
 * Collision answers from that list for object numbers below the table size.
 */
#include "runekiln/lib/events/EventDispatcher.h"

#include <algorithm>

namespace gml {

EventDispatcher::EventDispatcher(std::vector<Entry> entries, const EventDispatcher* fallback)
    : entries_(std::move(entries)), fallback_(fallback)
{
    // Find depends on this order. The sort is not stable, so two entries with the same key leave
    // open which one is found.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
}

const EventDispatcher::Entry* EventDispatcher::Find(uint64_t key) const
{
    auto found = std::lower_bound(entries_.begin(), entries_.end(), key,
                                  [](const Entry& entry, uint64_t k) { return entry.key < k; });
    return found != entries_.end() && found->key == key ? &*found : nullptr;
}

EventHandler EventDispatcher::operator()(int32_t type, int32_t subtype) const
{
    const uint64_t key = Key(type, subtype);
    // The nearest entry ends the walk, even when its handler is null.
    for (const EventDispatcher* dispatcher = this; dispatcher; dispatcher = dispatcher->fallback_)
        if (const Entry* entry = dispatcher->Find(key)) return entry->handler;
    return nullptr;
}

// Looks at this dispatcher's own entries and ignores the fallbacks, unlike the call operator.
bool EventDispatcher::Holds(int32_t type, int32_t subtype) const { return Find(Key(type, subtype)) != nullptr; }

std::vector<EventDispatcher::CollisionEntry> EventDispatcher::CollisionPairs() const
{
    std::vector<CollisionEntry> pairs;
    for (const EventDispatcher* dispatcher = this; dispatcher; dispatcher = dispatcher->fallback_) {
        for (const Entry& entry : dispatcher->entries_) {
            // The type sits in the key's upper 32 bits and the subtype in the lower; narrowing to
            // 32 bits below drops the type.
            if ((entry.key >> 32) != static_cast<uint32_t>(kEventCollision)) continue;
            const int32_t subtype = static_cast<int32_t>(static_cast<uint32_t>(entry.key));
            // A nearer dispatcher's entry hides the fallback's.
            bool held = false;
            for (const CollisionEntry& pair : pairs) held = held || pair.otherObject == subtype;
            if (!held) pairs.push_back({subtype, entry.handler});
        }
    }
    std::sort(pairs.begin(), pairs.end(),
              [](const CollisionEntry& a, const CollisionEntry& b) { return a.otherObject < b.otherObject; });
    return pairs;
}

void EventDispatcher::SetCollisions(std::vector<CollisionEntry> resolved, int32_t tableSize)
{
    collisions_ = std::move(resolved);
    std::sort(collisions_.begin(), collisions_.end(),
              [](const CollisionEntry& a, const CollisionEntry& b) { return a.otherObject < b.otherObject; });
    collisionTableSize_ = tableSize;
}

EventHandler EventDispatcher::Collision(int32_t otherObject) const
{
    if (otherObject < 0) return nullptr;
    // An object the tables do not know has no known parents: only its own
    // number can be answered.
    if (otherObject >= collisionTableSize_) return (*this)(kEventCollision, otherObject);
    // Within the table size the resolved list is final: with a size of 50, object 10 without an
    // entry gets null and the chain is not tried, while object 60 has already gone to the chain
    // above.
    auto found = std::lower_bound(collisions_.begin(), collisions_.end(), otherObject,
                                  [](const CollisionEntry& entry, int32_t o) { return entry.otherObject < o; });
    return found != collisions_.end() && found->otherObject == otherObject ? found->handler : nullptr;
}

}  // namespace gml
