#include "runekiln/lib/object/InstanceList.h"

#include <algorithm>

#include "runekiln/lib/instance/GMLInstance.h"

namespace gml {

namespace {

// Empty places are left alone while there are fewer than this many, or
// fewer than items.
constexpr int32_t kCompactAfter = 64;
// Past this base the records are all rewritten from 0, so that a recorded
// place never overflows.
constexpr int32_t kMaxBase = 1 << 30;

}  // namespace

int32_t InstanceListSlots::Find(const InstanceList* list) const
{
    for (int i = 0; i < kCapacity; ++i)
        if (lists[i] == list) return slots[i];
    return -1;
}

void InstanceListSlots::Set(const InstanceList* list, int32_t slot)
{
    int free = -1;
    for (int i = 0; i < kCapacity; ++i) {
        if (lists[i] == list) {
            slots[i] = slot;
            return;
        }
        if (!lists[i] && free < 0) free = i;
    }
    // No room: the list finds the instance by a search instead.
    if (free < 0) return;
    lists[free] = list;
    slots[free] = slot;
}

GMLInstance* InstanceListIterator::Current() const
{
    if (!list || index < 0 || index >= static_cast<int32_t>(list->Storage().size())) return nullptr;
    return list->Storage()[static_cast<size_t>(index)];
}

bool InstanceListIterator::HasMore() const { return list && index != static_cast<int32_t>(list->Storage().size()); }

void InstanceListIterator::Advance()
{
    if (!list) return;
    const std::vector<GMLInstance*>& items = list->Storage();
    const int32_t end = std::min(limit, static_cast<int32_t>(items.size()));
    int32_t next = index + 1;
    while (next < end && !items[static_cast<size_t>(next)]) ++next;
    if (next < end) {
        index = next;
    } else {
        const InstanceListIterator last = list->End();
        index = last.index;
        limit = last.limit;
    }
}

InstanceList::~InstanceList()
{
    for (InstanceListIterator* iterator : iterators_) {
        if (!iterator) continue;
        iterator->list = nullptr;
        iterator->index = 0;
    }
}

std::vector<GMLInstance*> copy_instance_range(const InstanceListIterator& first, const InstanceListIterator& last)
{
    std::vector<GMLInstance*> copy;
    if (!first.list || first.list != last.list) return copy;
    const std::vector<GMLInstance*>& items = first.list->Storage();
    const int32_t begin = std::max(first.index, 0);
    const int32_t end = std::min(last.index, static_cast<int32_t>(items.size()));
    if (end > begin) copy.reserve(static_cast<size_t>(end - begin));
    for (int32_t i = begin; i < end; ++i)
        if (GMLInstance* item = items[static_cast<size_t>(i)]) copy.push_back(item);
    return copy;
}

void InstanceList::Append(GMLInstance* instance)
{
    if (!instance) return;
    if (live_ == 0) head_ = StorageSize();
    instance->listSlots.Set(this, Recorded(StorageSize()));
    items_.push_back(instance);
    ++live_;
}

void InstanceList::Remove(GMLInstance* instance)
{
    if (!instance || live_ == 0) return;
    const int32_t recorded = instance->listSlots.Take(this);
    int32_t slot = recorded < 0 ? -1 : recorded - base_;
    if (slot < 0 || slot >= StorageSize() || items_[static_cast<size_t>(slot)] != instance) {
        auto found = std::find(items_.begin() + head_, items_.end(), instance);
        if (found == items_.end()) return;
        slot = static_cast<int32_t>(found - items_.begin());
    }
    items_[static_cast<size_t>(slot)] = nullptr;
    --live_;
    if (live_ == 0) {
        Compact();
        return;
    }
    if (slot == head_) {
        while (!items_[static_cast<size_t>(head_)]) ++head_;
    } else if (slot == StorageSize() - 1 && iterators_.empty()) {
        // The last item went and no walk holds a position: the empty places
        // at the end go at once (the items before keep their records), so a
        // crowd destroyed newest first is never walked over to compact it.
        do items_.pop_back();
        while (!items_.back());
    }
    const int32_t empty = StorageSize() - live_;
    if (empty >= kCompactAfter && empty > live_) Compact();
}

void InstanceList::Compact()
{
    if (StorageSize() == live_) return;
    if (!iterators_.empty()) MoveIterators();
    // A list without items starts again at storage position 0, and so does
    // its record base.
    if (live_ == 0) {
        items_.clear();
        head_ = 0;
        base_ = 0;
        return;
    }
    // The items from the first one up to the first empty place behind it
    // keep their records: the base moves down with them.
    const int32_t lead = head_;
    int32_t base = base_ + lead;
    const bool rebase = base > kMaxBase;
    // Without an empty place behind the first item (a list emptied from its
    // front, as a crowd destroyed in creation order) every item keeps its
    // record and the items move down as one block.
    if (!rebase && StorageSize() - head_ == live_) {
        items_.erase(items_.begin(), items_.begin() + head_);
        head_ = 0;
        base_ = base;
        return;
    }
    if (rebase) base = 0;
    size_t to = 0;
    for (size_t p = 0; p < items_.size(); ++p) {
        GMLInstance* instance = items_[p];
        if (!instance) continue;
        if (rebase || static_cast<int32_t>(to) != static_cast<int32_t>(p) - lead)
            instance->listSlots.Set(this, base + static_cast<int32_t>(to));
        items_[to++] = instance;
    }
    items_.resize(to);
    head_ = 0;
    base_ = base;
}

void InstanceList::MoveIterators()
{
    // liveBefore[p]: items at positions below p.
    std::vector<int32_t> liveBefore(items_.size() + 1, 0);
    for (size_t p = 0; p < items_.size(); ++p) liveBefore[p + 1] = liveBefore[p] + (items_[p] ? 1 : 0);
    auto moved = [&](int32_t position) {
        if (position < 0) return position;
        if (position >= StorageSize()) return live_;
        return liveBefore[static_cast<size_t>(position)];
    };
    for (InstanceListIterator* iterator : iterators_) {
        // An iterator whose item was removed stands just before the item
        // that follows it, so that its next step reaches that item.
        const bool onRemoved =
            iterator->index >= 0 && iterator->index < StorageSize() && !items_[static_cast<size_t>(iterator->index)];
        iterator->index = moved(iterator->index) - (onRemoved ? 1 : 0);
        iterator->limit = moved(iterator->limit);
    }
}

void InstanceList::RegisterIterator(InstanceListIterator* iterator)
{
    if (iterator) iterators_.push_back(iterator);
}

void InstanceList::UnregisterIterator(InstanceListIterator* iterator)
{
    auto found = std::find(iterators_.begin(), iterators_.end(), iterator);
    if (found != iterators_.end()) iterators_.erase(found);
}

InstanceListIterator InstanceList::Begin()
{
    return InstanceListIterator{this, live_ > 0 ? head_ : StorageSize(), StorageSize()};
}

InstanceListIterator InstanceList::End() { return InstanceListIterator{this, StorageSize(), StorageSize()}; }

GMLInstance* InstanceList::At(int32_t i)
{
    Compact();
    return items_[static_cast<size_t>(i)];
}

bool InstanceList::Holds(const GMLInstance* instance) const
{
    // A search, not the instance's record of its places: the question may
    // be asked about a record that was freed already.
    return instance && std::find(items_.begin(), items_.end(), instance) != items_.end();
}

const std::vector<GMLInstance*>& InstanceList::Items()
{
    Compact();
    return items_;
}

void InstanceList::Clear()
{
    items_.clear();
    live_ = 0;
    head_ = 0;
    base_ = 0;
    for (InstanceListIterator* iterator : iterators_) {
        iterator->index = 0;
        iterator->limit = 0;
    }
}

ScopedInstanceWalk::ScopedInstanceWalk(InstanceList& list) : list_(list), position_(list.Begin())
{
    list_.RegisterIterator(&position_);
}

ScopedInstanceWalk::~ScopedInstanceWalk() { list_.UnregisterIterator(&position_); }

}  // namespace gml
