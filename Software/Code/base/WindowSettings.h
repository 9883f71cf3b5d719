// The window settings of the game, kept in "config:window.dat": four
// little-endian int32 {width, height, vsync, mode}. Read once, on the first
// question, and cached; a missing file is written from the desktop (the
// desktop size, vsync on, fullscreen).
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

int32_t GetConfiguredWindowWidth();
int32_t GetConfiguredWindowHeight();
// Whether the stored vsync value is above 0.
bool GetConfiguredWindowFlag();
int32_t GetConfiguredWindowMode();

// Reads the file (or writes it from the desktop) into the cache. A mode other
// than 0, 1 or 2 counts as 0; width and height are kept within 1 and the
// desktop's size (when the desktop size is known).
void window_settings_load();
// Drops the cache: the next question reads the file again.
void window_settings_forget();
