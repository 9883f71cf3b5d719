// The script natives of the rebindable controls and the two input options
// ("savedata:gamepad": the gamepad on or off; "savedata:sensitivity": the
// mouse sensitivity in hundredths). Numbers arrive as reals and are
// truncated to integers. A damaged option file is set aside with its bytes
// ("gamepad.damaged") before its fallback is written in its place.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

// The action map's slot setters; slot_pad_set first refreshes the fonts, so
// texts laid out with the old button pictures are made again.
gml::GMLValue* slot_pad_set(gml::GMLValue* result, const gml::GMLValue* slot, const gml::GMLValue* control);
gml::GMLValue* slot_key_set(gml::GMLValue* result, const gml::GMLValue* slot, const gml::GMLValue* key);
gml::GMLValue* slot_mouse_set(gml::GMLValue* result, const gml::GMLValue* slot, const gml::GMLValue* button);
// Writes "config:controls.dat".
gml::GMLValue* controls_save(gml::GMLValue* result);

// The gamepad option: read (1 when the file is missing; a short file or a
// value other than 0 and 1 gives 1, written back) into script global 982
// and the action map; written from that global; set.
gml::GMLValue* gamepad_option_load(gml::GMLValue* result);
gml::GMLValue* gamepad_option_save(gml::GMLValue* result);
gml::GMLValue* gamepad_option_set(gml::GMLValue* result, const gml::GMLValue* value);

// The sensitivity: read (0.5 when the file is missing; a short file or a
// value outside 0..100 hundredths gives 0.5, written back) into script
// global 992 and the input manager; written from that global; set.
gml::GMLValue* sensitivity_load(gml::GMLValue* result);
gml::GMLValue* sensitivity_save(gml::GMLValue* result);
gml::GMLValue* sensitivity_set(gml::GMLValue* result, const gml::GMLValue* value);
