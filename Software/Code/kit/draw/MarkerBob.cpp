/*
 * Draws a marker swung along one axis and moves its phase on, keeping the phase in the instance's
 * dir.
 */
#include "Software/Code/kit/draw/MarkerBob.h"

#include "Software/Code/kit/draw/DrawMarkerSprite.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::draw {

using catalogue::VariableId;

// A cosine in degrees: amplitude 4 gives 4 at phase 0, 0 at 90 and -4 at 180.
double swing_offset(double amplitude, double phase) { return gml::lengthdir_x(amplitude, phase); }

void draw_swinging_marker(gml::GMLInstance* self, const MarkerSwing& marker)
{
    const double phase = gml::script::get(self, VariableId::dir);
    const double offset = swing_offset(marker.amplitude, phase);
    if (marker.swing == Swing::Across) draw_marker_sprite(marker.frame, marker.x + offset, marker.y, 0.0);
    else draw_marker_sprite(marker.frame, marker.x, marker.y + offset, 0.0);
    // Advances per call, so drawing twice in a frame doubles the speed.
    gml::script::set(self, VariableId::dir, phase + marker.step);
}

}  // namespace qwv2::draw
