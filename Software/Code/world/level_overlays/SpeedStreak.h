// The horizontal speed streak (objSpeedStreak, object 991) that the
// scrolling scenery, the drive scene and a scene character throw in: one
// of three thicknesses, running left at twice its thickness a step, and in
// its rooms the look of the scene behind it: in the scenery's room a black
// streak at the scenery's speed that shows more as the scenery fades; in
// the drive room a faint streak at the road's speed; in the night room a
// thinner one that stretches and shows with its speed. It is gone once it
// has left the room (the shared destroy-self handler).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void speed_streak_create(gml::GMLInstance* self, gml::GMLInstance* other);
void speed_streak_step(gml::GMLInstance* self, gml::GMLInstance* other);
