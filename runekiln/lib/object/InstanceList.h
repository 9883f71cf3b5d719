// The list of live instances of an object (its own and its descendants'),
// and the all-instances list. Items keep insertion order. Iterators made
// from a list register with it, so that removing items during a walk keeps
// every registered iterator on the right item; a walk's limit is the item
// count when it started, so items appended during the walk are not visited.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gml {

class GMLInstance;
class InstanceList;

struct InstanceListIterator {
    InstanceList* list = nullptr;
    int32_t index = 0;
    int32_t limit = 0;

    GMLInstance* Current() const;
    bool HasMore() const;
    // index + 1 while that stays below the limit, else the list's end.
    void Advance();
};

class InstanceList {
public:
    InstanceList();
    ~InstanceList() = default;
    InstanceList(const InstanceList&) = delete;
    InstanceList& operator=(const InstanceList&) = delete;

    void Append(GMLInstance* instance);
    // Erases the first occurrence (later items move down) and adjusts the
    // registered iterators; the end index always becomes the item count.
    void Remove(GMLInstance* instance);
    // After the item at position i was erased: iterators at or past i move
    // back by one; limits move back when the erased item lay below them.
    void AdjustIterators(int32_t i);

    // Registers a walk's iterator (a copy of begin); it must be unregistered
    // before it goes away.
    void RegisterIterator(InstanceListIterator* iterator);
    void UnregisterIterator(InstanceListIterator* iterator);

    const InstanceListIterator& Begin() const { return begin_; }
    const InstanceListIterator& End() const { return end_; }
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    bool Empty() const { return items_.empty(); }
    GMLInstance* At(int32_t i) const { return items_[static_cast<size_t>(i)]; }
    GMLInstance* First() const { return items_.empty() ? nullptr : items_.front(); }
    bool Holds(const GMLInstance* instance) const;
    const std::vector<GMLInstance*>& Items() const { return items_; }
    // Drops every item (registered iterators end).
    void Clear();

private:
    void SyncEnds();

    std::vector<GMLInstance*> items_;
    std::vector<InstanceListIterator*> iterators_;
    InstanceListIterator begin_;
    InstanceListIterator end_;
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

// Every active instance, in creation order.
InstanceList& all_instances_list();

}  // namespace gml
