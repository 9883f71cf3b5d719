#include "engine/graphics/TxDesktopRect.h"

#include "platform/Atomic.h"

namespace {
// Read from any thread, written by the window code.
int32_t g_desktopWidth = 0;
int32_t g_desktopHeight = 0;
}  // namespace

TxRect TxGetDesktopRect()
{
    TxRect r;
    r.right = platform::InterlockedLoad(&g_desktopWidth);
    r.bottom = platform::InterlockedLoad(&g_desktopHeight);
    return r;
}

void TxSetDesktopSize(int32_t width, int32_t height)
{
    platform::InterlockedStore(&g_desktopWidth, width);
    platform::InterlockedStore(&g_desktopHeight, height);
}
