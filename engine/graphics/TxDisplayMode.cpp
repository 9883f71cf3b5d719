/*
 * Keeps a mode list to one entry per size by searching it on each merge: 1920 x 1080 at 60 and
 * then at 144 leaves a single entry at 144.
 */
#include "engine/graphics/TxDisplayMode.h"

#include <algorithm>

void TxMergeDisplayMode(std::vector<TxDisplayMode>& modes, const TxDisplayMode& mode)
{
    for (TxDisplayMode& known : modes) {
        if (known.width != mode.width || known.height != mode.height) continue;
        known.refreshRate = std::max(known.refreshRate, mode.refreshRate);
        return;
    }
    modes.push_back(mode);
}

void TxSortDisplayModesByWidth(std::vector<TxDisplayMode>& modes)
{
    std::stable_sort(modes.begin(), modes.end(), [](const TxDisplayMode& a, const TxDisplayMode& b) {
        return static_cast<uint32_t>(a.width) < static_cast<uint32_t>(b.width);
    });
}
