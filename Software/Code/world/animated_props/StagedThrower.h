// The staged thrower 2117: it idles on a random phase of its loop until the
// pursuer (object 2100) reaches its second stage, then plays its throw
// (sprite 3636) once, stopping on the last frame, and sends the spinning
// weapon 2119 flying 16 pixels ahead along its angle at speed 6 in the step
// in which frame 5 is reached.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// At the end of a loop of the idle: sprite 3636, frame 0, speed 0 once the
// first pursuer's scene_state is 2 or more.
void staged_thrower_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
// While showing sprite 3636: image_index += 0.2 up to the last frame; the
// toss in the step that reaches frame 5.
void staged_thrower_step(gml::GMLInstance* self, gml::GMLInstance* other);
