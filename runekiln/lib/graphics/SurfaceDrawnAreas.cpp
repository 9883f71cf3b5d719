#include "runekiln/lib/graphics/SurfaceDrawnAreas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/TxRenderList.h"

namespace gml {

namespace {

using DrawnArea = SurfaceDrawnAreas::Area;

DrawnArea JoinedAreas(const DrawnArea& a, const DrawnArea& b)
{
    return DrawnArea{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                     std::max(a.bottom, b.bottom)};
}

bool AreasNear(const DrawnArea& a, const DrawnArea& b)
{
    constexpr int32_t gap = SurfaceDrawnAreas::kPartGap;
    return a.left - gap < b.right && b.left - gap < a.right && a.top - gap < b.bottom && b.top - gap < a.bottom;
}

int64_t AreaSize(const DrawnArea& a)
{
    return static_cast<int64_t>(a.right - a.left) * static_cast<int64_t>(a.bottom - a.top);
}

}  // namespace

void SurfaceDrawnAreas::Forget(int32_t slot)
{
    if (Valid(slot)) entries_[slot].known = false;
}

void SurfaceDrawnAreas::Settle(int32_t boundSlot)
{
    const uint64_t recorded = TxRenderList::PixelCommandsRecorded();
    if (recorded != accounted_) Forget(boundSlot);
    accounted_ = recorded;
}

void SurfaceDrawnAreas::Cleared(int32_t boundSlot, bool wholeTarget, bool transparentBlack)
{
    accounted_ = TxRenderList::PixelCommandsRecorded();
    if (!Valid(boundSlot)) return;
    Entry& entry = entries_[boundSlot];
    entry.known = wholeTarget && transparentBlack;
    entry.count = 0;
}

void SurfaceDrawnAreas::Drew(int32_t boundSlot, float left, float top, float right, float bottom)
{
    accounted_ = TxRenderList::PixelCommandsRecorded();
    if (!Valid(boundSlot)) return;
    Entry& entry = entries_[boundSlot];
    if (!entry.known) return;
    if (!(left <= right && top <= bottom) || !std::isfinite(left) || !std::isfinite(top) || !std::isfinite(right) ||
        !std::isfinite(bottom) || std::fabs(left) > 1e6f || std::fabs(top) > 1e6f || std::fabs(right) > 1e6f ||
        std::fabs(bottom) > 1e6f) {
        entry.known = false;
        return;
    }
    const Area drawn{static_cast<int32_t>(std::floor(left)), static_cast<int32_t>(std::floor(top)),
                     static_cast<int32_t>(std::ceil(right)), static_cast<int32_t>(std::ceil(bottom))};
    if (drawn.left >= drawn.right || drawn.top >= drawn.bottom) return;
    Add(entry, drawn);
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
        entry.parts[best] = entry.parts[--entry.count];
    }
    entry.parts[entry.count++] = drawn;
}

bool SurfaceDrawnAreas::Drawn(int32_t slot, Area& out) const
{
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

int32_t SurfaceDrawnAreas::Parts(int32_t slot, Area out[kParts]) const
{
    if (!Valid(slot) || !entries_[slot].known) return 0;
    const Entry& entry = entries_[slot];
    for (int32_t i = 0; i < entry.count; ++i) out[i] = entry.parts[i];
    return entry.count;
}

}  // namespace gml
