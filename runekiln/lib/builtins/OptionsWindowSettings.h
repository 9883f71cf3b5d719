// The options menu's reading of the window settings file "config:window.dat"
// (four little-endian int32: width, height, a third word, mode) and the
// choices it derives from it for the menu.
#pragma once

#include <cstddef>
#include <cstdint>

namespace gml {

struct WindowSettingsWords {
    int32_t width = 1440;
    int32_t height = 768;
    int32_t third = 1;
    int32_t mode = -1;
};

// Words the data does not cover keep their defaults.
WindowSettingsWords decode_window_settings(const uint8_t* data, size_t size);
// Reads the file when it opens; the defaults otherwise.
WindowSettingsWords options_read_window_settings();

struct OptionsWindowChoice {
    // The count, among display modes at least 1024 pixels wide, of the first
    // such mode whose width equals the read width; -1 when none matches (the
    // menu's resolution choice is then left as it is).
    int32_t resolutionChoice = -1;
    // 1 for mode 0, 0 for modes 1 and -1, 2 for any other mode.
    int32_t windowMode = 0;
    // The third word, which the menu stores in a script global.
    double thirdWord = 1.0;
};

OptionsWindowChoice options_window_choice(const WindowSettingsWords& words, const int32_t* displayModeWidths,
                                          int32_t displayModeCount);

}  // namespace gml
