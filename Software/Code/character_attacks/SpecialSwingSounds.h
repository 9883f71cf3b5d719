// Swing sounds of the viper's long special-move animation: each listed frame
// of the animation plays a swing once, in the step whose frame advance passes
// it. Nothing is remembered between steps: the frame and its advance tell
// which frames were passed, so a fast advance that passes two plays both.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Run with the character as self each step; does nothing unless the
// character shows the special move.
void special_swing_sounds(gml::GMLInstance* self, gml::GMLInstance* other);
