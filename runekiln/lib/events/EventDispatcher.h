// An object's dispatcher: answers the events that have no table of their
// own (every type but create, draw and the normal step) with the object's
// handler for (type, subtype), or null.
//
// Dispatchers are made once, when the event tables are built, and are
// constant afterwards. A dispatcher lists the object's own entries and
// every entry it inherits, sorted by (type, subtype), so an answer is one
// binary search, whatever the depth of the family. Only below the game's
// fallback parents (the player and weapon parents) does a dispatcher list
// just the entries of the objects below that parent and end by asking the
// parent's dispatcher, which answers unchanged: the parent's entries are
// then held once instead of in each of its children. Either way an
// object's own entry hides its ancestors' entries for the same pair, and a
// nearer ancestor's hides a farther one's. Objects without entries of their
// own share their nearest ancestor's dispatcher.
//
// A dispatcher that answers collisions also holds them resolved over the
// other object's parents (see Collision), so that the collision sender
// needs one search per contact instead of one per ancestor of the other
// object.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runekiln/lib/events/EventTypes.h"

namespace gml {

class EventDispatcher {
public:
    struct Entry {
        uint64_t key;  // type in the high word, subtype in the low word
        EventHandler handler;
    };

    // A collision handler resolved for one other object.
    struct CollisionEntry {
        int32_t otherObject;
        EventHandler handler;
    };

    static constexpr uint64_t Key(int32_t type, int32_t subtype)
    {
        return static_cast<uint64_t>(static_cast<uint32_t>(type)) << 32 | static_cast<uint32_t>(subtype);
    }

    EventDispatcher() = default;
    // The entries (any order, one per pair) and the dispatcher to ask for
    // pairs it does not hold (null for none).
    EventDispatcher(std::vector<Entry> entries, const EventDispatcher* fallback);

    // The handler for (type, subtype): this dispatcher's entry, else the
    // fallback's answer; null when neither has one.
    EventHandler operator()(int32_t type, int32_t subtype) const;

    // The collision handler for an instance of otherObject: the answer for
    // (collision, otherObject) or, failing that, for its nearest ancestor
    // that has one. Only resolved for objects of the tables (SetCollisions);
    // any other object is answered for its own number.
    EventHandler Collision(int32_t otherObject) const;

    // True when the pair is one of this dispatcher's listed entries.
    bool Holds(int32_t type, int32_t subtype) const;
    // Every (collision, subtype) pair this dispatcher answers, the fallback's
    // included, as subtype -> handler sorted by subtype.
    std::vector<CollisionEntry> CollisionPairs() const;

    const EventDispatcher* Fallback() const { return fallback_; }
    // Listed entries (the fallback's not counted).
    int32_t OwnCount() const { return static_cast<int32_t>(entries_.size()); }
    std::span<const Entry> Entries() const { return entries_; }

    // Done by the table build: the collision handlers resolved for every
    // object of the tables that has one, sorted by object.
    void SetCollisions(std::vector<CollisionEntry> resolved, int32_t tableSize);

private:
    const Entry* Find(uint64_t key) const;

    std::vector<Entry> entries_;  // sorted by key
    const EventDispatcher* fallback_ = nullptr;
    std::vector<CollisionEntry> collisions_;  // sorted by object
    int32_t collisionTableSize_ = 0;
};

}  // namespace gml
