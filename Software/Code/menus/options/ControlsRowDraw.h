// The binding column of the controls screen's rows: the current binding of
// the row's entry on the screen's device kind, drawn as a gradient text
// whose colours wave down the column (35 degrees of the screen's phase per
// row). The caller has set the target, the font and the left alignment.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// How a row's binding is drawn: where, and its layers in drawing order.
// Each layer has a top and a bottom colour (the gradient runs downward)
// and, with a pad, the fog switch made before it.
enum class ControlsRowStyle { Plain, Selected, Capture };
enum class ControlsRowFog { Untouched, On, Off };
struct ControlsRowLayer {
    double dx, dy;
    double top, bottom;
    ControlsRowFog fog;
    double fogColour;
};
struct ControlsRowLook {
    double x, y;
    int layerCount;
    ControlsRowLayer layers[3];
};
ControlsRowLook controls_row_look(ControlsRowStyle style, double row, double roomWidth, double phase, bool pad);

// (row), no result. Self is the screen (`row_entry`, `last_device`,
// `options_wobble_phase`). The row is drawn at (0.4 room_width, 32 + 36 row).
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
