// objSceneWeaponTaker (object 1547, the weapon-fetch actor's companion):
// once the player is in the room it walks in from the left, drifting down
// the screen and pausing while the player stands right in front of it, and
// at x 768 turns to face up. Given its cue (scene_state 4, set by the
// actor's address) it waits, plays its reaction, walks to the nearest
// submachine gun pickup (object 178), takes it (sound 16, the armed walk
// sprite 2713 the actor waits for) and leaves along a grid path to
// (1215, 112), where it is removed.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSceneWeaponTaker_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// The state blocks in order, each testing the state afresh; without a
// player it keeps waiting, without a weapon it stands.
void objSceneWeaponTaker_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// Legs and body, each after its shadow.
void objSceneWeaponTaker_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
