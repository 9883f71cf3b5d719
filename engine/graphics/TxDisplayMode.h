// A display mode and the list of modes a graphics context offers: one entry
// per size, with the highest refresh rate seen for it, sorted by width.
#pragma once

#include <cstdint>
#include <vector>

struct TxDisplayMode {
    int32_t width = 0;
    int32_t height = 0;
    int32_t refreshRate = 0;
};

// An entry of the same width and height takes the larger refresh rate;
// otherwise the mode is appended.
void TxMergeDisplayMode(std::vector<TxDisplayMode>& modes, const TxDisplayMode& mode);
// Stable sort by width, compared as unsigned values; equal widths keep their
// order.
void TxSortDisplayModesByWidth(std::vector<TxDisplayMode>& modes);
