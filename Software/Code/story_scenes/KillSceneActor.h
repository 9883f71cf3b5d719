// The least form of objKillSceneActor (2100), the scene actor a scripted
// kill leaves behind: its create (sequence state 0, waiting for the player
// to come near). Its step comes with the story scenes' own.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// state = 0; awaiting_player = 1.
void objKillSceneActor_Create(gml::GMLInstance* self, gml::GMLInstance* other);
