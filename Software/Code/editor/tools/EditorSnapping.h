// Snapping the Items mode's placement against walls (Shift held): with the
// shape of the object to be placed (the held marker's, or the browser's
// chosen sprite and frame at place_angle) the placement moves into contact
// with a solid instance within 8 pixels left or right, then above or below;
// a placement already overlapping one moves towards a side free within 8
// pixels. Left before right, up before down, the horizontal pass first.
// Self is the editor; its own mask comes back afterwards.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void editor_snap_to_walls(gml::GMLInstance* self);
