#include "runekiln/lib/graphics/SurfaceDrawnAreas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TxRenderList.h"

namespace gml {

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
    entry.area = Area{};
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
    Area& area = entry.area;
    if (area.left >= area.right || area.top >= area.bottom) {
        area = drawn;
        return;
    }
    area.left = std::min(area.left, drawn.left);
    area.top = std::min(area.top, drawn.top);
    area.right = std::max(area.right, drawn.right);
    area.bottom = std::max(area.bottom, drawn.bottom);
}

bool SurfaceDrawnAreas::Drawn(int32_t slot, Area& out) const
{
    if (!Valid(slot) || !entries_[slot].known) return false;
    out = entries_[slot].area;
    return out.left < out.right && out.top < out.bottom;
}

}  // namespace gml
