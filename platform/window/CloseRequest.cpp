#include "platform/window/CloseRequest.h"

#include "platform/window/Video.h"

#include <atomic>

namespace platform {

namespace {

std::atomic<bool> g_closeRequested{false};

}  // namespace

void RequestWindowClose()
{
    // The flag is the request; the event only wakes a waiting pump. Before
    // SDL's events exist the pump finds the flag before its first wait.
    g_closeRequested.store(true, std::memory_order_release);
    PostQuitEvent();
}

bool TakeWindowCloseRequest() { return g_closeRequested.exchange(false, std::memory_order_acq_rel); }

}  // namespace platform
