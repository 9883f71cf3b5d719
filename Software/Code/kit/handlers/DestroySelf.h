// The event whose whole work is to make the instance go away: short effects
// at the end of their animation, timed objects at their alarm, moving
// objects once they have left the room or the view. An instance already
// queued for destruction is left alone, so two of its events sharing this in
// one step destroy it once.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void destroy_self_handler(gml::GMLInstance* self, gml::GMLInstance* other);
