/*
 * Keeps two records for each surface slot: parts that may hold drawn pixels, and boxes known to be
 * opaque. The first may be too large but must not miss a pixel, so it is rounded outwards; the
 * second may miss pixels but must not claim a wrong one, so it is rounded inwards. Callers run
 * Settle before a draw and Cleared or Drew after it. These share the count of accounted pixel
 * commands, and a difference in that count makes the bound slot unknown.
 */
#include "runekiln/lib/graphics/SurfaceDrawnAreas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/TxRenderList.h"

namespace gml {

namespace {

using DrawnArea = SurfaceDrawnAreas::Area;

// The box around both, which may also take in texels that neither of them holds.
DrawnArea JoinedAreas(const DrawnArea& a, const DrawnArea& b)
{
    return DrawnArea{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                     std::max(a.bottom, b.bottom)};
}

bool AreasNear(const DrawnArea& a, const DrawnArea& b)
{
    // The comparisons are strict: a box ending at 10 and one starting at 14 stay apart, while one
    // starting at 13 is near.
    constexpr int32_t gap = SurfaceDrawnAreas::kPartGap;
    return a.left - gap < b.right && b.left - gap < a.right && a.top - gap < b.bottom && b.top - gap < a.bottom;
}

int64_t AreaSize(const DrawnArea& a)
{
    // Drew allows coordinates up to a million either way, so a product can pass 32 bits.
    return static_cast<int64_t>(a.right - a.left) * static_cast<int64_t>(a.bottom - a.top);
}

}  // namespace

void SurfaceDrawnAreas::Forget(int32_t slot)
{
    if (!Valid(slot)) return;
    entries_[slot].known = false;
    // The opaque boxes are not guarded by the known flag, so their count has to be cleared as
    // well.
    entries_[slot].opaqueCount = 0;
}

void SurfaceDrawnAreas::Settle(int32_t boundSlot)
{
    const uint64_t recorded = TxRenderList::PixelCommandsRecorded();
    // With -1 there is no slot to forget, but the count is still taken over below, so those
    // commands are not blamed on a slot bound later.
    if (recorded != accounted_) Forget(boundSlot);
    accounted_ = recorded;
}

void SurfaceDrawnAreas::Cleared(int32_t boundSlot, bool wholeTarget, bool transparentBlack)
{
    accounted_ = TxRenderList::PixelCommandsRecorded();
    if (!Valid(boundSlot)) return;
    Entry& entry = entries_[boundSlot];
    // The counts are emptied in every case; after a partial or coloured clear the slot stays
    // unknown until a full transparent one.
    entry.known = wholeTarget && transparentBlack;
    entry.count = 0;
    entry.opaqueCount = 0;
}

void SurfaceDrawnAreas::Drew(int32_t boundSlot, float left, float top, float right, float bottom, bool opaque)
{
    accounted_ = TxRenderList::PixelCommandsRecorded();
    if (!Valid(boundSlot)) return;
    Entry& entry = entries_[boundSlot];
    // The negated comparison also catches NaN. The limit of a million keeps the casts to 32-bit
    // integers below within range.
    if (!(left <= right && top <= bottom) || !std::isfinite(left) || !std::isfinite(top) || !std::isfinite(right) ||
        !std::isfinite(bottom) || std::fabs(left) > 1e6f || std::fabs(top) > 1e6f || std::fabs(right) > 1e6f ||
        std::fabs(bottom) > 1e6f) {
        entry.known = false;
        entry.opaqueCount = 0;
        return;
    }
    const Area drawn{static_cast<int32_t>(std::floor(left)), static_cast<int32_t>(std::floor(top)),
                     static_cast<int32_t>(std::ceil(right)), static_cast<int32_t>(std::ceil(bottom))};
    // Bounds from 10.3 to 20.7 count as drawn from 10 to 21, but as opaque only from 11 to 20.
    if (opaque) {
        AddOpaque(entry, Area{static_cast<int32_t>(std::ceil(left)), static_cast<int32_t>(std::ceil(top)),
                              static_cast<int32_t>(std::floor(right)), static_cast<int32_t>(std::floor(bottom))});
    } else {
        CutOpaque(entry, drawn);
    }
    // Tested only after the opaque update, because opaque boxes are kept even while the drawn area
    // is unknown.
    if (!entry.known) return;
    if (drawn.left >= drawn.right || drawn.top >= drawn.bottom) return;
    Add(entry, drawn);
}

void SurfaceDrawnAreas::AddOpaque(Entry& entry, Area box)
{
    if (box.left >= box.right || box.top >= box.bottom) return;
    const auto contains = [](const Area& outer, const Area& inner) {
        return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
               outer.bottom >= inner.bottom;
    };
    // Two boxes make one when they share the two edges across which they
    // meet or overlap.
    const auto joinable = [](const Area& a, const Area& b) {
        // Boxes from 0 to 10 and from 10 to 20 on the same rows make one from 0 to 20. Their union
        // is exactly a box, so no texel is claimed that neither held.
        const bool rows = a.top == b.top && a.bottom == b.bottom && a.left <= b.right && b.left <= a.right;
        const bool columns = a.left == b.left && a.right == b.right && a.top <= b.bottom && b.top <= a.bottom;
        return rows || columns;
    };
    for (int32_t i = 0; i < entry.opaqueCount;) {
        const Area& known = entry.opaque[i];
        if (contains(known, box)) return;
        if (contains(box, known) || joinable(known, box)) {
            // The joined box is worked out before its entry is overwritten, as known refers to
            // that entry. The search then starts over, since the larger box may now meet one
            // already passed. Each join removes an entry, so this ends.
            box = JoinedAreas(known, box);
            entry.opaque[i] = entry.opaque[--entry.opaqueCount];
            i = 0;
            continue;
        }
        ++i;
    }
    if (entry.opaqueCount < kOpaqueParts) {
        entry.opaque[entry.opaqueCount++] = box;
        return;
    }
    int32_t smallest = 0;
    for (int32_t i = 1; i < entry.opaqueCount; ++i)
        if (AreaSize(entry.opaque[i]) < AreaSize(entry.opaque[smallest])) smallest = i;
    // Dropping a box loses only a chance to hide something; it cannot make a wrong claim.
    if (AreaSize(entry.opaque[smallest]) < AreaSize(box)) entry.opaque[smallest] = box;
}

void SurfaceDrawnAreas::CutOpaque(Entry& entry, const Area& drawn)
{
    if (entry.opaqueCount == 0 || drawn.left >= drawn.right || drawn.top >= drawn.bottom) return;
    // Each box the draw reaches leaves up to four: the bands above and
    // below the draw across it, and the parts left and right between them.
    Area kept[kOpaqueParts * 4];
    int32_t count = 0;
    for (int32_t i = 0; i < entry.opaqueCount; ++i) {
        const Area& o = entry.opaque[i];
        if (o.right <= drawn.left || drawn.right <= o.left || o.bottom <= drawn.top || drawn.bottom <= o.top) {
            kept[count++] = o;
            continue;
        }
        const int32_t top = std::max(o.top, drawn.top);
        const int32_t bottom = std::min(o.bottom, drawn.bottom);
        // Cutting 4 to 6 on both axes out of a box from 0 to 10 leaves full-width bands at rows 0
        // to 4 and 6 to 10, and between them columns 0 to 4 and 6 to 10.
        const Area pieces[4] = {{o.left, o.top, o.right, top},
                                {o.left, bottom, o.right, o.bottom},
                                {o.left, top, std::max(o.left, drawn.left), bottom},
                                {std::min(o.right, drawn.right), top, o.right, bottom}};
        for (const Area& piece : pieces)
            if (piece.left < piece.right && piece.top < piece.bottom) kept[count++] = piece;
    }
    // The largest are kept.
    std::sort(kept, kept + count, [](const Area& a, const Area& b) { return AreaSize(a) > AreaSize(b); });
    // Boxes past the limit are forgotten, which only understates what is opaque.
    entry.opaqueCount = std::min(count, kOpaqueParts);
    for (int32_t i = 0; i < entry.opaqueCount; ++i) entry.opaque[i] = kept[i];
}

void SurfaceDrawnAreas::Add(Entry& entry, Area drawn)
{
    for (;;) {
        // Every part near the new box joins it, and the joined box may then
        // come near another.
        bool joined = false;
        for (int32_t i = 0; i < entry.count; ++i) {
            if (!AreasNear(entry.parts[i], drawn)) continue;
            drawn = JoinedAreas(entry.parts[i], drawn);
            // The last part fills the gap, as the order of parts carries no meaning.
            entry.parts[i] = entry.parts[--entry.count];
            joined = true;
            break;
        }
        if (joined) continue;
        if (entry.count < kParts) break;
        // No room: the new box joins the part whose box grows least.
        int32_t best = 0;
        int64_t bestGrowth = INT64_MAX;
        for (int32_t i = 0; i < entry.count; ++i) {
            const int64_t growth = AreaSize(JoinedAreas(entry.parts[i], drawn)) - AreaSize(entry.parts[i]);
            if (growth < bestGrowth) {
                best = i;
                bestGrowth = growth;
            }
        }
        drawn = JoinedAreas(entry.parts[best], drawn);
        // Taking the part out frees an entry, and the loop runs again because the joined box may
        // have come near another part. The count falls on each such pass, so the loop ends.
        entry.parts[best] = entry.parts[--entry.count];
    }
    entry.parts[entry.count++] = drawn;
}

bool SurfaceDrawnAreas::Drawn(int32_t slot, Area& out) const
{
    // False stands for both unknown and empty; Empty tells the two apart.
    if (!Valid(slot) || !entries_[slot].known || entries_[slot].count == 0) return false;
    const Entry& entry = entries_[slot];
    out = entry.parts[0];
    for (int32_t i = 1; i < entry.count; ++i) out = JoinedAreas(out, entry.parts[i]);
    return true;
}

bool SurfaceDrawnAreas::Empty(int32_t slot) const
{
    return Valid(slot) && entries_[slot].known && entries_[slot].count == 0;
}

int32_t SurfaceDrawnAreas::OpaqueParts(int32_t slot, Area out[kOpaqueParts]) const
{
    // The known flag is not asked here, since opaque boxes hold without it.
    if (!Valid(slot)) return 0;
    const Entry& entry = entries_[slot];
    for (int32_t i = 0; i < entry.opaqueCount; ++i) out[i] = entry.opaque[i];
    return entry.opaqueCount;
}

int32_t SurfaceDrawnAreas::Parts(int32_t slot, Area out[kParts]) const
{
    if (!Valid(slot) || !entries_[slot].known) return 0;
    const Entry& entry = entries_[slot];
    for (int32_t i = 0; i < entry.count; ++i) out[i] = entry.parts[i];
    return entry.count;
}

}  // namespace gml
