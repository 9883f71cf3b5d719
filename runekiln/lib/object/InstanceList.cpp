#include "runekiln/lib/object/InstanceList.h"

#include <algorithm>

namespace gml {

GMLInstance* InstanceListIterator::Current() const
{
    if (!list || index < 0 || index >= list->Count()) return nullptr;
    return list->At(index);
}

bool InstanceListIterator::HasMore() const { return list && index != list->End().index; }

void InstanceListIterator::Advance()
{
    if (!list) return;
    if (index + 1 < limit) {
        ++index;
    } else {
        const InstanceListIterator& end = list->End();
        index = end.index;
        limit = end.limit;
    }
}

InstanceList::InstanceList()
{
    begin_.list = this;
    end_.list = this;
}

void InstanceList::SyncEnds()
{
    int32_t count = Count();
    begin_.index = 0;
    begin_.limit = count;
    end_.index = count;
    end_.limit = count;
}

void InstanceList::Append(GMLInstance* instance)
{
    items_.push_back(instance);
    SyncEnds();
}

void InstanceList::Remove(GMLInstance* instance)
{
    if (!items_.empty()) {
        auto found = std::find(items_.begin(), items_.end(), instance);
        if (found != items_.end()) {
            int32_t i = static_cast<int32_t>(found - items_.begin());
            items_.erase(found);
            AdjustIterators(i);
        }
    }
    end_.index = Count();
}

void InstanceList::AdjustIterators(int32_t i)
{
    for (InstanceListIterator* iterator : iterators_) {
        if (iterator->index >= i) --iterator->index;
        // Only an item the walk was going to visit shortens it: removing an
        // item appended after the walk started must not end it early.
        if (i < iterator->limit) --iterator->limit;
    }
    SyncEnds();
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

bool InstanceList::Holds(const GMLInstance* instance) const
{
    return std::find(items_.begin(), items_.end(), instance) != items_.end();
}

void InstanceList::Clear()
{
    items_.clear();
    for (InstanceListIterator* iterator : iterators_) {
        iterator->index = 0;
        iterator->limit = 0;
    }
    SyncEnds();
}

ScopedInstanceWalk::ScopedInstanceWalk(InstanceList& list) : list_(list), position_(list.Begin())
{
    list_.RegisterIterator(&position_);
}

ScopedInstanceWalk::~ScopedInstanceWalk() { list_.UnregisterIterator(&position_); }

InstanceList& all_instances_list()
{
    static InstanceList list;
    return list;
}

}  // namespace gml
