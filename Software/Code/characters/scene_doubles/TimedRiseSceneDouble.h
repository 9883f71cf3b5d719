// objTimedRiseSceneDouble (object 1962): a scene double placed where
// objPlayerTurner (763) would stand. It stays still for 60 steps, then plays
// its own sprite up to frame 27 at 0.15 a step (181 steps from frame 0), and
// then objPlayerTurner, with its full control and facing the double's angle,
// takes its place. It is drawn with the shared shadowed draw.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// countdown 60, image_speed 0.
void objTimedRiseSceneDouble_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// One of: the wait, the rise or the hand-over.
void objTimedRiseSceneDouble_Step(gml::GMLInstance* self, gml::GMLInstance* other);
