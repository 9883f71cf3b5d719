// A doubly linked list of instance cores kept sorted as cores are inserted,
// with per-row hints that let an insertion start its backward walk next to
// its place. The instance manager keeps two of them:
//   - object order (update phases): object index ascending, then depth
//     descending, then serial ascending; one hint row per object;
//   - depth order (draw walk): depth descending, then creation key
//     ascending, a new core going before equal keys; a single hint row.
// Each list gives a depth a bucket number the first time it meets it; a
// row holds hints for 64 buckets, and the bucket table covers depths -2001
// to 2000. A core whose depth has no bucket is refused.
//
// Walks: a CoreWalk registered with the list hands out every core exactly
// once while cores are re-sorted (depth changes) during the walk; a core
// that moves ahead of the walk is not handed out again, one that moves
// behind it is handed out next. Cores inserted ahead of the walk are handed
// out in their place; cores inserted behind it are not.
#pragma once

#include <cstdint>
#include <vector>

#include "runekiln/lib/instance/GMLInstanceCore.h"

namespace gml {

class GMLInstanceCore;
class CoreWalk;

enum class CoreOrder : uint8_t { ByObject, ByDepth };

class OrderedCoreList {
public:
    static constexpr int32_t kMinDepth = -2001;
    static constexpr int32_t kMaxDepth = 2000;
    static constexpr int32_t kBucketCount = 64;
    static constexpr uint8_t kNoBucket = 255;

    explicit OrderedCoreList(CoreOrder order);
    OrderedCoreList(const OrderedCoreList&) = delete;
    OrderedCoreList& operator=(const OrderedCoreList&) = delete;

    // Empties the list (links of the cores in it are left alone) and sizes
    // the hint rows: one per object for the object order, else one.
    // Depths keep their buckets.
    void Reset(int32_t rowCount);

    // True when a core at this depth can be placed: the depth lies in the
    // bucket table and has, or can still be given, a bucket.
    bool AcceptsDepth(int32_t depth) const;
    // Inserts in order; false (nothing changed) when the depth has no bucket
    // or, in object order, the object index has no hint row.
    bool Insert(GMLInstanceCore* core);
    // Unlinks the core; a core that is not in the list is left alone.
    // moving: the core is re-inserted at once (a re-sort), so walks in
    // progress keep track of whether they already handed it out.
    void Remove(GMLInstanceCore* core, bool moving = false);
    // Gives the depth its bucket now; false when the list cannot place it.
    bool ReserveDepth(int32_t depth);
    bool Contains(const GMLInstanceCore* core) const;

    // x goes after y in this list's order.
    bool GoesAfter(const GMLInstanceCore* x, const GMLInstanceCore* y) const;

    GMLInstanceCore* Head() const { return head_; }
    GMLInstanceCore* Tail() const { return tail_; }
    GMLInstanceCore* Next(const GMLInstanceCore* core) const
    {
        return order_ == CoreOrder::ByObject ? core->nextByObject : core->nextByDepth;
    }
    GMLInstanceCore* Prev(const GMLInstanceCore* core) const;
    int32_t Count() const { return count_; }
    CoreOrder Order() const { return order_; }
    int32_t RowCount() const { return rowCount_; }

    // Bucket of a depth, kNoBucket when it has none.
    uint8_t BucketOf(int32_t depth) const;
    // Hint entry: 0 = the row's last core, 1 + b = last core of bucket b.
    GMLInstanceCore* Hint(int32_t row, int32_t entry) const;

private:
    friend class CoreWalk;
    static constexpr int32_t kHintsPerRow = 1 + kBucketCount;

    GMLInstanceCore*& NextLink(GMLInstanceCore* core) const;
    GMLInstanceCore*& PrevLink(GMLInstanceCore* core) const;
    int32_t RowOf(const GMLInstanceCore* core) const;
    uint8_t GiveBucket(int32_t depth);
    GMLInstanceCore*& HintRef(int32_t row, int32_t entry);
    bool SameRow(const GMLInstanceCore* a, const GMLInstanceCore* b) const;
    // a lies before b in the list (a != b, both linked).
    bool Precedes(const GMLInstanceCore* a, const GMLInstanceCore* b) const;
    void LinkAfter(GMLInstanceCore* core, GMLInstanceCore* after);

    CoreOrder order_;
    uint8_t buckets_[kMaxDepth - kMinDepth + 1];
    uint8_t nextBucket_ = 0;
    int32_t rowCount_ = 0;
    GMLInstanceCore* head_ = nullptr;
    GMLInstanceCore* tail_ = nullptr;
    int32_t count_ = 0;
    std::vector<GMLInstanceCore*> hints_;
    CoreWalk* walks_ = nullptr;  // innermost registered walk
};

class CoreWalk {
public:
    explicit CoreWalk(OrderedCoreList& list);
    ~CoreWalk();
    CoreWalk(const CoreWalk&) = delete;
    CoreWalk& operator=(const CoreWalk&) = delete;

    // The next core of the list this walk has not handed out yet, null at
    // the end. The caller reads it only after the previous core's event
    // returned.
    GMLInstanceCore* Next()
    {
        // No core moved across the cursor since the last call: the next one
        // is the cursor's successor.
        if (dueBehind_.empty() && passedAhead_.empty()) {
            GMLInstanceCore* at = cursor_ ? list_.Next(cursor_) : list_.Head();
            if (at) cursor_ = at;
            return at;
        }
        return NextAfterMoves();
    }
    // In the object order: counts the cores after `core` in its object's
    // row as handed out, so that the next core is one of a later row (or
    // one due behind the walk). For a caller that knows none of them has
    // anything to do; they are not read. Nothing changes when `core` is not
    // the core last handed out in its place.
    void PassRestOfRow(const GMLInstanceCore* core);

private:
    friend class OrderedCoreList;
    void BeforeUnlink(GMLInstanceCore* core, bool moving);
    void AfterLink(GMLInstanceCore* core);
    bool IsPassed(const GMLInstanceCore* core) const;
    GMLInstanceCore* NextAfterMoves();

    OrderedCoreList& list_;
    CoreWalk* outer_;
    GMLInstanceCore* cursor_ = nullptr;  // last core handed out in place; null = before the head
    GMLInstanceCore* moving_ = nullptr;  // core between unlink and re-link
    bool movingPassed_ = false;
    std::vector<GMLInstanceCore*> passedAhead_;  // handed out, now ahead of the cursor
    std::vector<GMLInstanceCore*> dueBehind_;    // not handed out, now behind the cursor
};

}  // namespace gml
