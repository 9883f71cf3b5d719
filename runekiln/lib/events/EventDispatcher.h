// An object's dispatcher: answers the events that have no table of their
// own (every type but create, draw and the normal step) with the object's
// handler for (type, subtype), or null.
//
// A dispatcher holds the object's own entries and, when an ancestor has
// events of its own, the dispatcher of the nearest such ancestor to fall
// back to: a pair the object does not hold is answered by the ancestor,
// unchanged. So an object's own entry hides its ancestors' entries for the
// same pair, and a nearer ancestor's entry hides a farther one's. Objects
// without entries of their own share their nearest ancestor's dispatcher.
#pragma once

#include <cstdint>
#include <vector>

#include "runekiln/lib/events/EventTypes.h"

namespace gml {

class EventDispatcher {
public:
    struct Entry {
        uint64_t key;  // type in the high word, subtype in the low word
        EventHandler handler;
    };

    static constexpr uint64_t Key(int32_t type, int32_t subtype)
    {
        return static_cast<uint64_t>(static_cast<uint32_t>(type)) << 32 | static_cast<uint32_t>(subtype);
    }

    EventDispatcher() = default;
    explicit EventDispatcher(const EventDispatcher* fallback) : fallback_(fallback) {}

    // The handler for (type, subtype): this object's entry, else the
    // fallback's answer; null when neither has one.
    EventHandler operator()(int32_t type, int32_t subtype) const
    {
        const uint64_t key = Key(type, subtype);
        for (const EventDispatcher* dispatcher = this; dispatcher; dispatcher = dispatcher->fallback_) {
            for (const Entry& entry : dispatcher->entries_)
                if (entry.key == key) return entry.handler;
        }
        return nullptr;
    }

    // Adds an own entry; false (nothing added) when the pair is already held.
    bool Add(int32_t type, int32_t subtype, EventHandler handler);
    // True when the pair is one of this dispatcher's own entries.
    bool Holds(int32_t type, int32_t subtype) const;

    const EventDispatcher* Fallback() const { return fallback_; }
    void SetFallback(const EventDispatcher* fallback) { fallback_ = fallback; }
    int32_t OwnCount() const { return static_cast<int32_t>(entries_.size()); }

private:
    std::vector<Entry> entries_;
    const EventDispatcher* fallback_ = nullptr;
};

}  // namespace gml
