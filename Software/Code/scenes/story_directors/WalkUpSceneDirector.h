// The walk-up scene director (objWalkUpSceneDirector, object 1845): a
// player who has walked up past y 352 is held and walked on up to y 304;
// the two prop groups animate and become bodies with blood bursts and a
// white flash; the room's guns of one kind go and the player's sprite and
// rounds change; dialogue 0 runs, and at its cue the music fades, the
// screen shakes ever harder, the standing figures and drifting objects set
// off to the view's right edge, the player gives way to an effect, and the
// game controller is handed the change to room 207. A phase that reads the
// player or the first prop of the second group waits without it.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objWalkUpSceneDirector_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objWalkUpSceneDirector_Step(gml::GMLInstance* self, gml::GMLInstance* other);
