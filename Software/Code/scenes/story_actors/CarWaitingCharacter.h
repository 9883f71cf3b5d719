// The character who waits for a car (objCarWaitingCharacter, object 282):
// it opens a story scene that starts without a player. With the camera on it
// and a hidden body standing in for the player, it plays a long animation,
// speaks dialogue 2, plays a second animation in which it drops an object
// with a sound, and 30 steps later sends the car that drives in from beyond
// the room's right edge (the car becomes the arrival car the player comes
// out of). A room that starts while the level may already be left puts the
// act title card in its place, opens object 281 and lowers object 274.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objCarWaitingCharacter_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objCarWaitingCharacter_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// The part drawn under it (sprite 481) with its shadow, then itself.
void objCarWaitingCharacter_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objCarWaitingCharacter_RoomStart(gml::GMLInstance* self, gml::GMLInstance* other);
