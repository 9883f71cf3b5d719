// The tutorial's markers: a small arrow (sprite 286) bobbing beside what the
// player is to deal with next in rooms 2 and 8, and beside one object in
// rooms 14, 329 and 15. Drawn in room coordinates.
#pragma once

#include <vector>

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Draws the current room's markers; changes nothing. No result.
gml::GMLValue* tutorial_markers_draw(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::hud {

// One marker: the arrow's frame (3 above its target, 1 below, 2 to its
// right) and where it goes; turned ones are drawn through
// draw_marker_sprite.
struct TutorialMarker {
    double frame;
    double x, y;
    bool turned;
};

// The current room's markers in drawing order, with the bob of the HUD's
// frame counter (global wave).
std::vector<TutorialMarker> tutorial_markers();

}  // namespace qwv2::hud
