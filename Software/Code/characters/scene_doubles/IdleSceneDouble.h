// objIdleSceneDouble (object 1044): stands where the player would be while
// the scene's director (objIdleDoubleDirector, 1042) runs the scene. Tinted
// grey-purple (its tint kept in saved_blend), it plays its animation at
// 0.125 a step, rests on the first frame at the animation's end (the shared
// still handler) and starts again every 180 to 379 steps from its own alarm
// 0, which stands in place of the parent's. Its draw is the runtime's
// default draw.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed 0.125, alarm 0 in 180 + random(200) steps, the tint,
// saved_blend, transition_timer 0.
void objIdleSceneDouble_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// Re-armed for 180 + random(200) steps; image_speed 0.125.
void objIdleSceneDouble_Alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
