// The red-pulse scene director (objRedPulseSceneDirector, object 1793):
// when the player comes within 64 px of the walking victim it starts the
// first dialogue; between dialogues it swings the camera to the shooter and
// makes it fire; the third dialogue stops the music, shakes the screen and,
// a second later, starts a looping sound and a red pulse over the whole
// view; then it walks the victim and the struck figure to the device,
// strikes, and three seconds later hands control back, removes every enemy
// and sends the armed figure to the victim. Without one of its actors (or
// the player) the stage that needs it waits.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objRedPulseSceneDirector_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objRedPulseSceneDirector_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objRedPulseSceneDirector_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objRedPulseSceneDirector_Alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
void objRedPulseSceneDirector_RoomStart(gml::GMLInstance* self, gml::GMLInstance* other);
void objRedPulseSceneDirector_RoomEnd(gml::GMLInstance* self, gml::GMLInstance* other);
