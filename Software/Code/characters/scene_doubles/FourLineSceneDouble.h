// objFourLineSceneDouble (object 2011): placed in a scene room where
// objPlayerGunDiscarder (1048) would stand. It waits 60 steps, then plays
// dialogues 0 to 3 one after the other in the talking pose the level
// controller's body_sprite chooses, rises and turns into
// objPlayerGunDiscarder (TalkingSceneDoubles). Its draw is the runtime's
// default draw.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// state 0, image_speed 0.1, countdown 60, dialogue_index 0,
// dialogue_count 4.
void objFourLineSceneDouble_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// State 0 (the wait, then the dialogues in turn), then the rise.
void objFourLineSceneDouble_Step(gml::GMLInstance* self, gml::GMLInstance* other);
