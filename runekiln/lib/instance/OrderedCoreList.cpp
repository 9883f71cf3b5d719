/*
 * Keeps instance cores in a doubly linked list whose links live in the cores themselves, sorted
 * either by object or by depth. Insertion starts from a remembered core of the same row, and where
 * possible of the same depth, so it rarely has to search from the tail. Each depth in use gets a
 * small bucket number that indexes those hints. Insert and Remove report every change to the walks
 * registered on the list, which lets a walk survive cores being removed, added or re-sorted while
 * it runs. Depth and object index must stay unchanged while a core is linked, because Remove finds
 * the hints through them.
 */
#include "runekiln/lib/instance/OrderedCoreList.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"

namespace gml {

namespace {

// A core without an instance sorts as key 0.
int32_t creation_key(const GMLInstanceCore* core) { return core->instance ? core->instance->creationKey : 0; }

bool erase_from(std::vector<GMLInstanceCore*>& cores, const GMLInstanceCore* core)
{
    auto found = std::find(cores.begin(), cores.end(), core);
    if (found == cores.end()) return false;
    cores.erase(found);
    return true;
}

bool holds(const std::vector<GMLInstanceCore*>& cores, const GMLInstanceCore* core)
{
    return std::find(cores.begin(), cores.end(), core) != cores.end();
}

}  // namespace

OrderedCoreList::OrderedCoreList(CoreOrder order) : order_(order)
{
    std::memset(buckets_, kNoBucket, sizeof buckets_);
    Reset(1);
}

// Drops the hints and the ends but not the buckets, so a depth keeps its number across resets.
// Links stored in the cores are left as they are. Ordering by depth uses a single row whatever
// count is passed; a negative count gives no rows, and then Insert refuses every core.
void OrderedCoreList::Reset(int32_t rowCount)
{
    head_ = nullptr;
    tail_ = nullptr;
    count_ = 0;
    rowCount_ = order_ == CoreOrder::ByDepth ? 1 : std::max(0, rowCount);
    hints_.assign(static_cast<size_t>(rowCount_) * kHintsPerRow, nullptr);
}

GMLInstanceCore*& OrderedCoreList::NextLink(GMLInstanceCore* core) const
{
    return order_ == CoreOrder::ByObject ? core->nextByObject : core->nextByDepth;
}

GMLInstanceCore*& OrderedCoreList::PrevLink(GMLInstanceCore* core) const
{
    return order_ == CoreOrder::ByObject ? core->prevByObject : core->prevByDepth;
}

GMLInstanceCore* OrderedCoreList::Prev(const GMLInstanceCore* core) const
{
    return order_ == CoreOrder::ByObject ? core->prevByObject : core->prevByDepth;
}

int32_t OrderedCoreList::RowOf(const GMLInstanceCore* core) const
{
    return order_ == CoreOrder::ByObject ? core->objectIndex : 0;
}

bool OrderedCoreList::SameRow(const GMLInstanceCore* a, const GMLInstanceCore* b) const
{
    return order_ == CoreOrder::ByDepth || a->objectIndex == b->objectIndex;
}

uint8_t OrderedCoreList::BucketOf(int32_t depth) const
{
    if (depth < kMinDepth || depth > kMaxDepth) return kNoBucket;
    return buckets_[depth - kMinDepth];
}

// A depth that already has a bucket stays acceptable after the last free one is handed out; only
// new depths are turned away.
bool OrderedCoreList::AcceptsDepth(int32_t depth) const
{
    if (depth < kMinDepth || depth > kMaxDepth) return false;
    return BucketOf(depth) != kNoBucket || nextBucket_ < kBucketCount;
}

bool OrderedCoreList::ReserveDepth(int32_t depth) { return GiveBucket(depth) != kNoBucket; }

// The first use of a depth takes the next free number and later calls return the same one, so
// equal buckets mean equal depths.
uint8_t OrderedCoreList::GiveBucket(int32_t depth)
{
    if (!AcceptsDepth(depth)) return kNoBucket;
    uint8_t& bucket = buckets_[depth - kMinDepth];
    if (bucket == kNoBucket) bucket = nextBucket_++;
    return bucket;
}

// Unchecked, so callers test the row first. Entry 0 is the hint for the whole row, entry 1 +
// bucket the one for a single depth in it.
GMLInstanceCore*& OrderedCoreList::HintRef(int32_t row, int32_t entry)
{
    return hints_[static_cast<size_t>(row) * kHintsPerRow + static_cast<size_t>(entry)];
}

GMLInstanceCore* OrderedCoreList::Hint(int32_t row, int32_t entry) const
{
    if (row < 0 || row >= rowCount_ || entry < 0 || entry >= kHintsPerRow) return nullptr;
    return hints_[static_cast<size_t>(row) * kHintsPerRow + static_cast<size_t>(entry)];
}

// Higher depths come first: depth 0 goes after depth 100. By depth, two cores with equal creation
// keys each go after the other, so a true answer alone does not prove a strict order; Precedes
// compares both directions for that reason.
bool OrderedCoreList::GoesAfter(const GMLInstanceCore* x, const GMLInstanceCore* y) const
{
    if (order_ == CoreOrder::ByObject) {
        if (x->objectIndex != y->objectIndex) return x->objectIndex > y->objectIndex;
        if (x->depth != y->depth) return x->depth < y->depth;
        return x->serial > y->serial;
    }
    if (x->depth != y->depth) return x->depth < y->depth;
    return creation_key(x) >= creation_key(y);
}

// The only core of a list has no neighbours, so the head is tested as well.
bool OrderedCoreList::Contains(const GMLInstanceCore* core) const
{
    if (!core) return false;
    return head_ == core || Prev(core) != nullptr || Next(core) != nullptr;
}

bool OrderedCoreList::Precedes(const GMLInstanceCore* a, const GMLInstanceCore* b) const
{
    if (a == b) return false;
    bool aAfterB = GoesAfter(a, b);
    bool bAfterA = GoesAfter(b, a);
    if (aAfterB != bAfterA) return bAfterA;
    // Equal keys: the list keeps such cores together, so b follows a exactly
    // when it is found among the equal cores after a.
    for (const GMLInstanceCore* at = Next(a); at; at = Next(at)) {
        if (at == b) return true;
        if (GoesAfter(at, a) != GoesAfter(a, at)) return false;
    }
    return false;
}

// A null position means the front. Count and hints are left to the caller.
void OrderedCoreList::LinkAfter(GMLInstanceCore* core, GMLInstanceCore* after)
{
    if (!after) {
        PrevLink(core) = nullptr;
        NextLink(core) = head_;
        if (head_) PrevLink(head_) = core;
        head_ = core;
        if (!tail_) tail_ = core;
        return;
    }
    GMLInstanceCore* next = NextLink(after);
    PrevLink(core) = after;
    NextLink(core) = next;
    if (next) PrevLink(next) = core;
    else tail_ = core;
    NextLink(after) = core;
}

bool OrderedCoreList::Insert(GMLInstanceCore* core)
{
    if (!core || Contains(core)) return false;
    int32_t row = RowOf(core);
    // Checked before a bucket is given, so a core refused for its row uses none up.
    if (row < 0 || row >= rowCount_) return false;
    uint8_t bucket = GiveBucket(core->depth);
    if (bucket == kNoBucket) return false;

    GMLInstanceCore*& last = HintRef(row, 0);
    GMLInstanceCore*& lastOfBucket = HintRef(row, 1 + bucket);
    GMLInstanceCore* start;
    if (count_ == 0) {
        PrevLink(core) = nullptr;
        NextLink(core) = nullptr;
        head_ = tail_ = core;
        last = lastOfBucket = core;
        count_ = 1;
        for (CoreWalk* walk = walks_; walk; walk = walk->outer_) walk->AfterLink(core);
        return true;
    }
    if (lastOfBucket) {
        start = lastOfBucket;
        if (GoesAfter(core, lastOfBucket)) lastOfBucket = core;
        if (last && GoesAfter(core, last)) last = core;
    } else {
        lastOfBucket = core;
        if (last) {
            start = last;
            if (GoesAfter(core, last)) last = core;
        } else {
            last = core;
            // First core of its row: no hint applies, so the search starts at the end of the list.
            start = tail_;
        }
    }
    // Steps back past cores that belong after the new one. With depths 100 and 50 in a row and a
    // new core at 80, the start is the 50; it goes after 80, the 100 does not, so the core is
    // linked behind the 100.
    GMLInstanceCore* at = start;
    while (at && GoesAfter(at, core)) at = Prev(at);
    LinkAfter(core, at);
    ++count_;
    for (CoreWalk* walk = walks_; walk; walk = walk->outer_) walk->AfterLink(core);
    return true;
}

// With moving set, the same core is expected back through Insert, and walks remember whether they
// had passed it. Otherwise a later Insert counts as a new arrival.
void OrderedCoreList::Remove(GMLInstanceCore* core, bool moving)
{
    if (!Contains(core)) return;
    int32_t row = RowOf(core);
    uint8_t bucket = BucketOf(core->depth);
    GMLInstanceCore* previous = Prev(core);
    if (row >= 0 && row < rowCount_) {
        if (bucket != kNoBucket) {
            GMLInstanceCore*& lastOfBucket = HintRef(row, 1 + bucket);
            if (lastOfBucket == core) {
                // Cores of one depth lie together within a row, so the predecessor takes over the
                // hint only if it shares both; otherwise that depth has left the row.
                bool keep = previous && BucketOf(previous->depth) == bucket && SameRow(previous, core);
                lastOfBucket = keep ? previous : nullptr;
            }
        }
        GMLInstanceCore*& last = HintRef(row, 0);
        if (last == core) last = previous && SameRow(previous, core) ? previous : nullptr;
    }
    // Must run while the core is still linked, since walks read its neighbours and position.
    for (CoreWalk* walk = walks_; walk; walk = walk->outer_) walk->BeforeUnlink(core, moving);

    GMLInstanceCore* next = Next(core);
    if (previous) NextLink(previous) = next;
    else head_ = next;
    if (next) PrevLink(next) = previous;
    else tail_ = previous;
    PrevLink(core) = nullptr;
    NextLink(core) = nullptr;
    --count_;
}

// --- walks -------------------------------------------------------------------

CoreWalk::CoreWalk(OrderedCoreList& list) : list_(list), outer_(list.walks_) { list.walks_ = this; }

CoreWalk::~CoreWalk()
{
    // Searches the chain instead of assuming this walk is the innermost one.
    for (CoreWalk** link = &list_.walks_; *link; link = &(*link)->outer_) {
        if (*link == this) {
            *link = outer_;
            break;
        }
    }
}

// Unvisited cores that moved behind the cursor are handed out first, without moving it. After that
// the walk goes on from the cursor, and cores already visited but moved ahead are skipped once
// each.
GMLInstanceCore* CoreWalk::NextAfterMoves()
{
    if (!dueBehind_.empty()) {
        GMLInstanceCore* due = dueBehind_.front();
        dueBehind_.erase(dueBehind_.begin());
        return due;
    }
    GMLInstanceCore* at = cursor_ ? list_.Next(cursor_) : list_.Head();
    while (at && !passedAhead_.empty() && erase_from(passedAhead_, at)) {
        cursor_ = at;
        at = list_.Next(at);
    }
    // At the end the cursor stays on the last core, so one appended later is still found by
    // another call.
    if (at) cursor_ = at;
    return at;
}

// Moves the cursor to the row's hint so the next step leaves the object. Does nothing unless the
// core is the current one and the list is ordered by object.
void CoreWalk::PassRestOfRow(const GMLInstanceCore* core)
{
    if (!core || core != cursor_ || list_.Order() != CoreOrder::ByObject) return;
    GMLInstanceCore* last = list_.Hint(core->objectIndex, 0);
    if (!last || last == core || last->objectIndex != core->objectIndex) return;
    // Cores of the row handed out earlier and since moved ahead lie in the
    // passed range now.
    std::erase_if(passedAhead_, [row = core->objectIndex](const GMLInstanceCore* c) { return c->objectIndex == row; });
    cursor_ = last;
}

// The two move lists are asked before the position, because a moved core's place no longer tells
// whether it was visited.
bool CoreWalk::IsPassed(const GMLInstanceCore* core) const
{
    if (holds(passedAhead_, core)) return true;
    if (holds(dueBehind_, core)) return false;
    if (!cursor_) return false;
    return core == cursor_ || list_.Precedes(core, cursor_);
}

// Stepping the cursor back makes the removed core's successor come next; a null cursor means the
// new head does. Only one move is tracked at a time, so a moving core must be reinserted before
// another is removed.
void CoreWalk::BeforeUnlink(GMLInstanceCore* core, bool moving)
{
    moving_ = moving ? core : nullptr;
    if (moving) movingPassed_ = IsPassed(core);
    if (cursor_ == core) cursor_ = list_.Prev(core);
    erase_from(passedAhead_, core);
    erase_from(dueBehind_, core);
}

// Only a moved core needs a record; a new one is visited or not by where it lands. In A B C with
// the cursor on B, moving A behind C puts it in passedAhead_, while moving C before A puts it in
// dueBehind_.
void CoreWalk::AfterLink(GMLInstanceCore* core)
{
    if (core != moving_) return;
    moving_ = nullptr;
    bool behind = cursor_ && (core == cursor_ || list_.Precedes(core, cursor_));
    if (movingPassed_ && !behind) passedAhead_.push_back(core);
    if (!movingPassed_ && behind) dueBehind_.push_back(core);
}

}  // namespace gml
