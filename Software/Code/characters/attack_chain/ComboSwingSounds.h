// The viper's long combo animation (sprite 3871) has no sound track of its
// own: this plays a swing sound whenever the animation runs over one of its
// strike frames. It keeps no state; the current frame and the animation speed
// say which strike frames the last advance ran over, so an advance that runs
// over two strikes plays two swings.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Called each step with the character as self; returns at once unless the
// character is in the combo animation.
void special_swing_sounds(gml::GMLInstance* self, gml::GMLInstance* other);
