// The window styles of the main window: windowed (with its frame) and
// full-screen popup, as the window layer takes them.
#pragma once

#include <cstdint>

constexpr uint32_t kWindowedStyle = 0x16CA0000u;  // visible, clipping, caption, system menu, minimise box
constexpr uint32_t kWindowedExStyle = 0x40100u;   // app window, window edge
constexpr uint32_t kPopupStyle = 0x96000000u;     // popup, visible, clipping
constexpr uint32_t kPopupExStyle = 0x40000u;      // app window
