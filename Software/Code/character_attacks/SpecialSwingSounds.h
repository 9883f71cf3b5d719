// The viper's special move (sprite 3871, one long animation) sounds a swing
// each time its frame counter crosses one of 30 cue frames: a cue K plays
// in the step where image_index >= K and image_index - image_speed < K, so
// every cue passed in one advance plays once, with no memory between steps.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// self: the character; other is not used. Nothing for any other sprite.
void special_swing_sounds(gml::GMLInstance* self, gml::GMLInstance* other);
