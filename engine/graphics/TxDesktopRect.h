// The desktop's rectangle: {0, 0, desktop width, desktop height}. The window
// code records the desktop size when it learns it (at start-up, and when the
// display changes); before that the size reads 0 x 0.
#pragma once

#include <cstdint>

struct TxRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

TxRect TxGetDesktopRect();
void TxSetDesktopSize(int32_t width, int32_t height);
