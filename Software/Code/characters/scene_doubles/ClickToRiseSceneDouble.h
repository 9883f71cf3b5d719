// objClickToRiseSceneDouble (object 1934): the scene double a story-scene
// controller puts where a player-side instance stood, turned toward the
// controller. It loops its own animation; once it has looped twice, the next
// left press anywhere turns it into objPlayerTurner (763) in its rising pose,
// still without control, while an objShatterProp (1935) slides off from in
// front of it. Its draw is the runtime's default draw.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed 0.2, loop_count 0.
void objClickToRiseSceneDouble_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// loop_count + 1.
void objClickToRiseSceneDouble_AnimationEnd(gml::GMLInstance* self, gml::GMLInstance* other);
// With two loops done: the character (control and aim withheld, facing the
// double's angle, frame 1 of sprite 3349), the prop 10 pixels ahead moving
// on along the angle, and the double gone.
void objClickToRiseSceneDouble_GlobalLeftPress(gml::GMLInstance* self, gml::GMLInstance* other);
