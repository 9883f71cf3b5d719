// objIdleAnimatedProp (object 1948): a figure that rests on its sprite and
// now and then plays its animation once. Its own handler is the animation
// end: the next play in 100 to 199 steps, the animation stopped. Its create
// (the first rest, 100 to 299 steps), its alarm (the play at 0.15) and its
// shadowed draw are shared handlers of other folders.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// alarm 0 := 100 + random(100); image_speed := 0.
void objIdleAnimatedProp_AnimationEnd(gml::GMLInstance* self, gml::GMLInstance* other);
