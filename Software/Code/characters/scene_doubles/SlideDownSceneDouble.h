// objSlideDownSceneDouble (object 1960): a scene double placed where
// objPlayerTurner (763) would stand. It centres the camera on itself, waits
// 80 steps in sprite 3387, opens the room's scene dialogue 0 and, once that
// has closed, rises in sprite 3388 to frame 4 while sliding down half a pixel
// a step; then objPlayerTurner, facing up and stepped down out of solid
// instances, takes its place. Its draw is the runtime's default draw.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// The camera on the double; image_speed 0.125, countdown 80,
// scene_dialogue_index 0.
void objSlideDownSceneDouble_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// One of: the wait, the dialogue start, the rise or the hand-over.
void objSlideDownSceneDouble_Step(gml::GMLInstance* self, gml::GMLInstance* other);
