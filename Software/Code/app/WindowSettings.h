// The window settings of the game, kept in "config:window.dat": four
// little-endian int32 {width, height, vsync, mode}. Read once, on the first
// question, and cached; a missing file is written from the desktop (the
// desktop size, vsync on, fullscreen). A file whose size or mode no window
// can take counts as missing, and standard error says so.
#pragma once

#include <cstdint>

struct WindowSettings {
    int32_t width;
    int32_t height;
    int32_t vsync;  // > 0: wait for the vertical blank
    int32_t mode;   // 0 windowed, 1 fullscreen, 2 borderless at the desktop size
};

// What a file too short to supply a field leaves in it.
constexpr WindowSettings kWindowSettingsDefaults{1440, 768, 1, 0};
// The smallest window the game opens: a smaller size (a 1x1 window shows
// nothing) is no window setting.
constexpr int32_t kSmallestWindowWidth = 640;
constexpr int32_t kSmallestWindowHeight = 360;

// Whether a window can take the settings: a mode of 0, 1 or 2 and a size
// from the smallest window (or the desktop's size, when that is smaller) up
// to the desktop's (any size above the smallest while the desktop size is
// unknown, 0 by 0). The vsync word is a flag
// whatever it holds.
bool window_settings_usable(const WindowSettings& settings, int32_t desktopWidth, int32_t desktopHeight);

int32_t GetConfiguredWindowWidth();
int32_t GetConfiguredWindowHeight();
// Whether the stored vsync value is above 0.
bool GetConfiguredWindowFlag();
int32_t GetConfiguredWindowMode();

// Reads the file (or writes it from the desktop) into the cache. Fields a
// short file lacks keep the defaults above; settings no window can take
// (window_settings_usable) count as a missing file: the desktop's values,
// the file written again, one line on standard error naming it.
void window_settings_load();
// Drops the cache: the next question reads the file again.
void window_settings_forget();
