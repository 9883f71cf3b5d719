// The apparition scene's character (objApparitionScene), also its
// controller: it appears at scale 1.5 behind a white glow that shrinks over
// ten drawn frames, walks right toward the player, turns to face the player
// and holds a 250-step encounter that pulls the player's facing toward it
// (the screen shaking harder and the music dimming in the last 100 steps).
// The end comes in one step: a flash, the player back in control with a new
// sprite and one round, debris round the player, the room's devices burst,
// props gone, "\Duvidod.mp3", and the character gone.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objApparitionScene_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objApparitionScene_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objApparitionScene_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
