// The armed ally of a level room (objSceneAllyGunner, object 2186). While
// enemies are about it watches the nearest: one within 240 pixels through a
// 240-step wait and a 20-step raise brings a 90-step burst of player bullets
// straight up the screen (one every 5 steps), then the gun comes down and the
// wait starts again. Once the room is cleared it walks its three-leg route,
// waits with a swaying marker, and a touch of the player (through a mask
// four times as large) takes the player over for dialogue 0, handed back
// when it closes. Its dark copies lie under legs and body at its own place.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSceneAllyGunner_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneAllyGunner_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneAllyGunner_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
