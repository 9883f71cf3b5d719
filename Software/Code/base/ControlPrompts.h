// What the scripts show about the controls: the button picture of a control
// name in a text's "<img>" tag, the prompt text of a rebindable control,
// and the input the controls screen binds next.
#pragma once

#include <cstdint>

#include "engine/core/TxStringView.h"
#include "runekiln/lib/value/GMLValue.h"

namespace gml {
struct AtlasFrame;
}  // namespace gml

// The picture for the control name, in the glyph family of the pad in use:
// the menu names show fixed buttons, the rebindable controls the pad
// control bound to them, anything else the A button. Fonts 13, 69 and 89
// ask for the small pictures. Null without the button images. Runs on the
// game thread and on the graphics command thread.
const gml::AtlasFrame* LookupControlImage(TxStringView controlName, int32_t font);
// The picture slot LookupControlImage takes for the name.
int32_t ControlImageSlot(TxStringView controlName);

// The prompt text of rebindable control n (0 movement, 1-5 slots 4-8) on a
// device kind (0 keyboard, 1 mouse, 2 gamepad) into element 0 of text:
// upper-cased key or mouse button names, or an "<img>" tag for the pad;
// "N/A" when there is nothing to name.
gml::GMLValue* control_hint_text(gml::GMLValue* result, const gml::GMLValue* n, const gml::GMLValue* device,
                                 gml::GMLValue* text);
// The last device and its last key, button or pad control into element 0
// of device and code; true when the input changed this step. The stick
// axes cannot be bound: device and code are then -1 and the answer false.
gml::GMLValue* input_last_binding(gml::GMLValue* result, gml::GMLValue* device, gml::GMLValue* code);
gml::GMLValue* input_last_device(gml::GMLValue* result);
// Whether player slot 0 has a pad, and whether it is XInput-class; asked
// anew at each call.
bool pad_present();
bool pad_is_xinput();
