// objDialogueIntroActor (object 2289): placed where a playable character
// opens a scene. It plays its sprite at 0.125 a step, jumping back from
// frame 12 to frame 0 three times, then to the sprite's last frame; it then
// starts dialogue 1 and, once no dialogue runs, objPlayerRiser (1067) takes
// its place. Its draw is the runtime's default draw.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// state 0, intro_loops_left 3, image_speed 0.
void objDialogueIntroActor_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// The animation, the dialogue start and the wait for its end, in one step
// each as far as they are reached.
void objDialogueIntroActor_Step(gml::GMLInstance* self, gml::GMLInstance* other);
