// The static interlude (objStaticInterlude): its create alone does all the
// work, holding the game thread: a black frame, a second's wait, then 30
// frames of randomly shifted tiled noise with sound 31 at about 30 frames a
// second, the camera's projection back, and in room 236 "\Intermezzo.mp3".
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objStaticInterlude_Create(gml::GMLInstance* self, gml::GMLInstance* other);
