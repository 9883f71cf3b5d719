/*
 * Reports the desktop size as the distance between opposite edges, so a nonzero origin does not
 * distort it: edges at -1920 and 1920 give a width of 3840. The capture calls ignore their
 * arguments.
 */
#include "runekiln/lib/builtins/DisplayBuiltins.h"

#include "engine/graphics/TxDesktopRect.h"

namespace gml {

GMLValue* display_get_width(GMLValue* result)
{
    TxRect r = TxGetDesktopRect();
    return value_init_real(result, static_cast<double>(r.right - r.left));
}

GMLValue* display_get_height(GMLValue* result)
{
    TxRect r = TxGetDesktopRect();
    return value_init_real(result, static_cast<double>(r.bottom - r.top));
}

GMLValue* video_capture_start(GMLValue* result, const GMLValue*, const GMLValue*, const GMLValue*)
{
    return value_init_real(result, 0.0);
}

GMLValue* video_capture_call(GMLValue* result, const GMLValue*) { return value_init_real(result, 0.0); }

}  // namespace gml
