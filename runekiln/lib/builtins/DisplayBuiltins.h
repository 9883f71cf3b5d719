// Desktop-size built-ins and the empty video-capture built-ins that stand in
// for an external capture library.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

GMLValue* display_get_width(GMLValue* result);
GMLValue* display_get_height(GMLValue* result);

// Return the Real 0 whatever their arguments; no capture takes place and no
// file is written. The arguments stay with the caller.
GMLValue* video_capture_start(GMLValue* result, const GMLValue* a1, const GMLValue* a2, const GMLValue* a3);
GMLValue* video_capture_call(GMLValue* result, const GMLValue* a1);

}  // namespace gml
