// The binding column of the controls screen's rows: the current binding of
// the row's entry on the screen's device kind, drawn as a gradient text
// whose colours wave down the column (35 degrees of the screen's phase per
// row). The caller has set the target, the font and the left alignment.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// (row), no result. Self is the screen (`row_entry`, `last_device`,
// `wobble_phase`). The row is drawn at (0.4 room_width, 32 + 36 row).
// A plain row: one grey gradient.
gml::GMLValue* controls_row_draw(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                 const gml::GMLValue* row);
// The selected row: a pink-red back, a black shadow 2 pixels up-left and an
// aqua front 3 pixels up-left. With a pad the back and the shadow are flat
// silhouettes of the button picture (fog), and the fog is off afterwards.
gml::GMLValue* controls_row_draw_selected(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                          const gml::GMLValue* row);
// The selected row while its input is captured: as selected, with a
// yellow-orange front.
gml::GMLValue* controls_row_draw_capture(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                         const gml::GMLValue* row);
