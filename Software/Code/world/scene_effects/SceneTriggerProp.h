// The trigger of the character swap scene's room (objSceneTriggerProp,
// object 263: its step; its create and shadowed draw are the shared decor
// props'). While the swap scene waits in state 9 for the player to walk up
// to it, the player touching the trigger's outline moved 8 pixels up, at x
// 216 or more, starts dialogue 2 (nothing when one runs already), moves the
// scene on to state 10 and freezes the player again. Without the scene or
// the player it is decor only.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSceneTriggerProp_Step(gml::GMLInstance* self, gml::GMLInstance* other);
