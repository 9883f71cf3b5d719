/*
 * Fills a table of sprite masks, from a byte reader or one set at a time, and answers lookups by
 * sprite number through an index of record positions. The index entry is set to the current record
 * count just before the record is appended, so the two steps must stay paired. Clearing, which
 * also starts a read, ends the life of pointers handed out earlier.
 */
#include "runekiln/lib/collision/CollisionMaskTable.h"

#include <utility>

namespace gml {

int32_t CollisionMaskTable::Read(platform::ByteReader& in, int32_t spriteCount)
{
    Clear();
    if (spriteCount < 0) spriteCount = 0;
    entries_.assign(static_cast<size_t>(spriteCount), -1);
    const int32_t n = in.ReadI32();
    if (in.Failed() || n <= 0) return 0;
    for (int32_t i = 0; i < n; ++i) {
        if (!in.Has(20)) break;
        CollisionMaskSet set;
        set.spriteIndex = in.ReadI32();
        set.stride = in.ReadI32();
        set.width = in.ReadI32();
        set.height = in.ReadI32();
        set.frames = in.ReadI32();
        if (set.stride < 0 || set.width < 0 || set.height < 0 || set.frames < 0) break;
        // Width 9 needs (9 + 7) / 8 = 2 bytes a row; a smaller stride would let Bit read past the
        // row, and past the data on the last one.
        if (static_cast<int64_t>(set.stride) < (static_cast<int64_t>(set.width) + 7) / 8) break;
        // Three 31-bit sizes can multiply past 64 bits: such a record cannot
        // fit in the file either.
        uint64_t bytes = 0;
        if (__builtin_mul_overflow(static_cast<uint64_t>(set.stride), static_cast<uint64_t>(set.height), &bytes) ||
            __builtin_mul_overflow(bytes, static_cast<uint64_t>(set.frames), &bytes) || !in.Has(bytes))
            break;
        if (set.spriteIndex < 0 || set.spriteIndex >= spriteCount) {
            // The bits are stepped over so that the next header is read from its start.
            in.Skip(bytes);
            continue;
        }
        set.bits.resize(static_cast<size_t>(bytes));
        if (bytes > 0 && !in.ReadBytes(set.bits.data(), set.bits.size())) break;
        // A second record for the same sprite takes over the entry; the earlier one stays stored
        // and still counts in the result.
        entries_[static_cast<size_t>(set.spriteIndex)] = static_cast<int32_t>(sets_.size());
        sets_.push_back(std::move(set));
    }
    return static_cast<int32_t>(sets_.size());
}

const CollisionMaskSet* CollisionMaskTable::Get(int32_t sprite) const
{
    if (sprite < 0 || sprite >= static_cast<int32_t>(entries_.size())) return nullptr;
    const int32_t record = entries_[static_cast<size_t>(sprite)];
    return record < 0 ? nullptr : &sets_[static_cast<size_t>(record)];
}

void CollisionMaskTable::Clear()
{
    entries_.clear();
    sets_.clear();
}

void CollisionMaskTable::Add(CollisionMaskSet set)
{
    if (set.spriteIndex < 0) return;
    // Gaps opened by the growth hold -1, so Get returns null for them.
    if (set.spriteIndex >= static_cast<int32_t>(entries_.size()))
        entries_.resize(static_cast<size_t>(set.spriteIndex) + 1, -1);
    entries_[static_cast<size_t>(set.spriteIndex)] = static_cast<int32_t>(sets_.size());
    sets_.push_back(std::move(set));
}

}  // namespace gml
