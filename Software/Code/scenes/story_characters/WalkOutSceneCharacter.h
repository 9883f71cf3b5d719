// The least form of objWalkOutSceneCharacter, the story-scene character of
// the walk-out player's room: it stands in its state 7 from its create on,
// and in that state hands the scene on to the walk-out player (its state,
// `scene_state`, set to 1, once; the character then stands in state 8).
// Without a walk-out player it keeps waiting in state 7. The character's
// own state is its `scene_state` too.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objWalkOutSceneCharacter_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objWalkOutSceneCharacter_Step(gml::GMLInstance* self, gml::GMLInstance* other);
