// Maps the small integer ids that scripts hold to the run-time objects
// behind them, and recycles the ids of freed objects last-in first-out.
// One pool holds one entry kind; the kind decides how an entry is made
// under an id, destroyed and saved (HandleEntryTraits below).
//
// Saved form (pool part of a saved game): int32 n = number of positions,
// then per position either int32 position followed by the entry's saved
// form (kinds that have one), or int32 -1 for an empty position.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <type_traits>
#include <vector>

#include "runekiln/lib/containers/MemoryReader.h"
#include "runekiln/lib/containers/MemoryWriter.h"

namespace gml {

// How a pool treats its entry kind. An entry is made with `new Entry()` and
// given its id through `Reset(id)` when the kind has one, else by storing
// `id`; it is destroyed with delete (the kind's destructor frees what it
// holds). Kinds with Save(MemoryWriter&) / Load(MemoryReader&) members keep
// their contents in a saved game; the others keep only their position.
template <class Entry>
struct HandleEntryTraits {
    static Entry* Make(int32_t id)
    {
        Entry* entry = new Entry();
        if constexpr (requires(Entry & e) { e.Reset(id); }) entry->Reset(id);
        else entry->id = id;
        return entry;
    }
    static void Destroy(Entry* entry) { delete entry; }
    static constexpr bool kHasSavedForm = requires(Entry & e, MemoryWriter& w, MemoryReader& r)
    {
        e.Save(w);
        e.Load(r);
    };
};

template <class Entry, class Traits = HandleEntryTraits<Entry>>
class HandlePool {
public:
    HandlePool() = default;
    ~HandlePool() { Clear(); }
    HandlePool(const HandlePool&) = delete;
    HandlePool& operator=(const HandlePool&) = delete;

    // The entry under an id; null outside the pool or for an empty position.
    Entry* Get(int32_t id) const
    {
        int64_t position = static_cast<int64_t>(id) - base_;
        if (position < 0 || position >= static_cast<int64_t>(entries_.size())) return nullptr;
        return entries_[static_cast<size_t>(position)];
    }

    // A new entry under the id freed last, else at a new position at the end.
    // A listed free id whose position was filled again by CreateAt is
    // dropped, so a live entry is never replaced.
    Entry* Create()
    {
        while (!freeIds_.empty()) {
            int32_t position = freeIds_.back();
            freeIds_.pop_back();
            if (position < 0 || position >= static_cast<int32_t>(entries_.size())) continue;
            Entry*& slot = entries_[static_cast<size_t>(position)];
            if (slot) continue;
            slot = Traits::Make(base_ + position);
            lastIndex_ = position;
            return slot;
        }
        int32_t position = static_cast<int32_t>(entries_.size());
        entries_.push_back(Traits::Make(base_ + position));
        lastIndex_ = position;
        return entries_.back();
    }

    // (Re)creates the entry at a position; an entry already there is
    // destroyed first. Growing the vector leaves the skipped positions empty
    // and lists them as free ids. Null for a negative position.
    Entry* CreateAt(int32_t position)
    {
        if (position < 0) return nullptr;
        size_t wanted = static_cast<size_t>(position) + 1;
        if (entries_.size() < wanted) {
            int32_t oldEnd = static_cast<int32_t>(entries_.size());
            entries_.resize(wanted, nullptr);
            for (int32_t skipped = oldEnd; skipped < position; ++skipped) freeIds_.push_back(skipped);
        }
        Entry*& slot = entries_[static_cast<size_t>(position)];
        if (slot) Traits::Destroy(slot);
        slot = Traits::Make(position);
        lastIndex_ = position;
        return slot;
    }

    // Destroys the entry and lists its position as free; ids outside the
    // pool and empty positions are ignored.
    void Free(int32_t id)
    {
        int64_t position = static_cast<int64_t>(id) - base_;
        if (position < 0 || position >= static_cast<int64_t>(entries_.size())) return;
        Entry*& slot = entries_[static_cast<size_t>(position)];
        if (!slot) return;
        freeIds_.push_back(static_cast<int32_t>(position));
        Traits::Destroy(slot);
        slot = nullptr;
    }

    // Destroys every entry; the pool becomes empty.
    void Clear()
    {
        for (Entry*& slot : entries_) {
            if (slot) Traits::Destroy(slot);
            slot = nullptr;
        }
        entries_.clear();
        freeIds_.clear();
    }

    // Destroys every entry and moves the id base past every position the
    // pool had, so ids handed out before never name a later entry.
    void ClearAndAdvanceBase()
    {
        base_ += static_cast<int32_t>(entries_.size());
        Clear();
        lastIndex_ = -1;
    }

    bool Save(MemoryWriter& writer) const
    {
        int32_t n = static_cast<int32_t>(entries_.size());
        bool ok = writer.WriteI32(n);
        for (int32_t i = 0; i < n; ++i) {
            Entry* entry = entries_[static_cast<size_t>(i)];
            if (!entry) {
                ok = writer.WriteI32(-1) && ok;
                continue;
            }
            ok = writer.WriteI32(i) && ok;
            if constexpr (Traits::kHasSavedForm) {
                if constexpr (std::is_same_v<decltype(entry->Save(writer)), bool>) ok = entry->Save(writer) && ok;
                else entry->Save(writer);
            }
        }
        return ok;
    }

    // Clears the pool and re-creates the saved positions. A stream that ends
    // early, holds more positions than it has bytes for, or names a position
    // outside the saved size stops the load with what was read so far; false
    // is returned then.
    bool Load(MemoryReader& reader)
    {
        Clear();
        int32_t n = 0;
        if (!reader.ReadI32(n) || n < 0) return false;
        const MemoryBuffer* buffer = reader.Buffer();
        int64_t remaining = buffer ? static_cast<int64_t>(buffer->length) - buffer->position : 0;
        if (static_cast<int64_t>(n) * 4 > remaining) return false;
        entries_.assign(static_cast<size_t>(n), nullptr);
        for (int32_t i = 0; i < n; ++i) {
            int32_t v = 0;
            if (!reader.ReadI32(v)) return false;
            if (v < 0) {
                freeIds_.push_back(i);
                continue;
            }
            if (v >= n) return false;
            Entry* entry = CreateAt(v);
            if constexpr (Traits::kHasSavedForm) {
                if constexpr (std::is_same_v<decltype(entry->Load(reader)), bool>) {
                    if (!entry->Load(reader)) return false;
                } else {
                    entry->Load(reader);
                }
            }
        }
        return true;
    }

    int32_t Size() const { return static_cast<int32_t>(entries_.size()); }
    int32_t LastIndex() const { return lastIndex_; }
    int32_t Base() const { return base_; }
    const std::deque<int32_t>& FreeIds() const { return freeIds_; }

private:
    std::vector<Entry*> entries_;
    std::deque<int32_t> freeIds_;
    int32_t lastIndex_ = -1;
    int32_t base_ = 0;
};

}  // namespace gml
