// The window built-ins: the display-mode switch and the writer of the
// window settings file "config:window.dat" (four little-endian int32:
// width, height, a third setting, window mode).
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

// Presents, applies the display mode (mode 0 unless a > 0; then 2 when
// b > 0, else 1) and presents again.
void window_set_mode(const GMLValue* width, const GMLValue* height, const GMLValue* a, const GMLValue* b,
                     const GMLValue* c);
// Writes width, height, the third setting and the window mode (2 when a and
// b are > 0, 1 when only a is, else 0); nothing when the file cannot be
// opened.
void window_settings_save(const GMLValue* a, const GMLValue* b, const GMLValue* width, const GMLValue* height,
                          const GMLValue* third);

}  // namespace gml
