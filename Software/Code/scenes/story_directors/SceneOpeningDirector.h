// The room-opening director (objSceneOpeningDirector, object 1804) of room
// 203: one step after the room starts it poses the player facing up
// (sprite 3095 from frame 6), centres the camera on it and starts dialogue
// 0; when the dialogue has closed it plays the pose back to frame 0, walks
// the player down to y 332 (sprite 3094), hands control back and fades the
// music out over 200 steps. In any other room it does nothing.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSceneOpeningDirector_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneOpeningDirector_Step(gml::GMLInstance* self, gml::GMLInstance* other);
