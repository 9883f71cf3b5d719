// objCarryOverIntroPlayer (object 143), the scene-room player character of
// the carry-over intro: made by object 142's Space key in the first room, it
// plays its frames 0 to 21 under a red pulsing cover and a darkening
// overlay, then carries itself (persistent) into the next room with the
// camera kept, fades the cover out there, pans to object 159, starts
// dialogue 0 and, after it, pans to object 116 and makes object 166. Its
// alarm 0, end step, room end, game start and middle press are
// objPlayerParent's.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// The intro's start values, the two sounds and "\Screenglow.mp3".
void objCarryOverIntroPlayer_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// Frames to 21, the wait of 45, the room change with the camera saved;
// object 166 made once the last pan is over.
void objCarryOverIntroPlayer_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// In the next room (not when coming back from the pause screen): the saved
// camera back and the level controller at full light without a fade-out.
void objCarryOverIntroPlayer_RoomStart(gml::GMLInstance* self, gml::GMLInstance* other);
// The fades, the cover, the overlay sprite, the pans and dialogue 0, and the
// character until its dialogue starts.
void objCarryOverIntroPlayer_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
