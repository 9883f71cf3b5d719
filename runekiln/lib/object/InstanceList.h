// The list of live instances of an object (its own and its descendants'),
// and the all-instances list. Items keep insertion order. Iterators made
// from a list register with it, so that removing items during a walk keeps
// every registered iterator on the right item; a walk's limit is the end of
// the list when it started, so items appended during the walk are not
// visited.
//
// Removal is constant time: every instance records where it sits in each
// list that holds it (InstanceListSlots), and a removed item leaves an
// empty place behind instead of moving the later items down. The empty
// places are squeezed out once they outnumber the items, and before any
// access by position (At, Items); registered iterators are moved with their
// items. Empty places at the end go as soon as the last item does, unless
// a walk is registered. So destroying every instance of a crowded room in
// one step costs time in proportion to the instances, not to their square.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gml {

class GMLInstance;
class InstanceList;

// Where an instance sits in the lists that hold it (its object's, each
// ancestor's and the all-instances list). A family deeper than the record
// holds falls back to a search for the lists it has no room for.
struct InstanceListSlots {
    static constexpr int kCapacity = 8;

    // The instance's place in the list; -1 when not recorded.
    int32_t Find(const InstanceList* list) const;
    // Find, and the record dropped. Inline: every removal from a list (three
    // or more for each destroyed instance) starts with it.
    int32_t Take(const InstanceList* list)
    {
        for (int i = 0; i < kCapacity; ++i) {
            if (lists[i] != list) continue;
            lists[i] = nullptr;
            return slots[i];
        }
        return -1;
    }
    void Set(const InstanceList* list, int32_t slot);

    const InstanceList* lists[kCapacity] = {};
    int32_t slots[kCapacity] = {};
};

// A place in a list's storage and the end of the part it walks. Positions
// count the list's empty places too; only the list's own operations and
// iterators read them.
struct InstanceListIterator {
    InstanceList* list = nullptr;
    int32_t index = 0;
    int32_t limit = 0;

    // The item at the iterator; null once it was removed.
    GMLInstance* Current() const;
    bool HasMore() const;
    // The next item before the limit, else the list's end.
    void Advance();
};

class InstanceList {
public:
    InstanceList() = default;
    // Iterators still registered are detached (no list, position 0), so a
    // walk that outlives the list reads no item and ends.
    ~InstanceList();
    InstanceList(const InstanceList&) = delete;
    InstanceList& operator=(const InstanceList&) = delete;

    void Append(GMLInstance* instance);
    // Takes the instance out (nothing when the list does not hold it);
    // registered iterators stay on their items.
    void Remove(GMLInstance* instance);

    // Registers a walk's iterator (a copy of Begin); it must be unregistered
    // before it goes away.
    void RegisterIterator(InstanceListIterator* iterator);
    void UnregisterIterator(InstanceListIterator* iterator);

    // An iterator on the first item, walking up to the current end.
    InstanceListIterator Begin();
    InstanceListIterator End();
    int32_t Count() const { return live_; }
    bool Empty() const { return live_ == 0; }
    // The item at position i (0 <= i < Count()).
    GMLInstance* At(int32_t i);
    GMLInstance* First() const { return live_ > 0 ? items_[static_cast<size_t>(head_)] : nullptr; }
    bool Holds(const GMLInstance* instance) const;
    // The items in order; valid until the list next changes.
    const std::vector<GMLInstance*>& Items();
    // Drops every item (registered iterators end).
    void Clear();

    // The storage the iterators walk: the items in order with empty places
    // (null) where items were removed.
    const std::vector<GMLInstance*>& Storage() const { return items_; }

private:
    int32_t StorageSize() const { return static_cast<int32_t>(items_.size()); }
    // The place recorded for storage position p.
    int32_t Recorded(int32_t p) const { return base_ + p; }
    // Squeezes the empty places out, moving the registered iterators and
    // the instances' recorded places with their items.
    void Compact();
    // Compact's part for the registered iterators: each moves to where its
    // item will be once the empty places are gone.
    void MoveIterators();

    std::vector<GMLInstance*> items_;
    std::vector<InstanceListIterator*> iterators_;
    int32_t live_ = 0;
    int32_t head_ = 0;  // no item before this position
    int32_t base_ = 0;  // recorded place of storage position 0
};

// A registered iterator that unregisters itself when it goes out of scope.
class ScopedInstanceWalk {
public:
    explicit ScopedInstanceWalk(InstanceList& list);
    ~ScopedInstanceWalk();
    ScopedInstanceWalk(const ScopedInstanceWalk&) = delete;
    ScopedInstanceWalk& operator=(const ScopedInstanceWalk&) = delete;

    bool HasMore() const { return position_.HasMore(); }
    GMLInstance* Current() const { return position_.Current(); }
    void Advance() { position_.Advance(); }

private:
    InstanceList& list_;
    InstanceListIterator position_;
};

// The items from first up to last (two positions in one list, first not
// after last), in order; the empty places between them are left out. The
// copy does not change when the list does.
std::vector<GMLInstance*> copy_instance_range(const InstanceListIterator& first, const InstanceListIterator& last);

// Every active instance, in creation order. Inline: each create and
// destroy reaches it.
inline InstanceList& all_instances_list()
{
    static InstanceList list;
    return list;
}

}  // namespace gml
