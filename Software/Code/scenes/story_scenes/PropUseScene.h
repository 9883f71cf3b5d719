// The prop use scene (objPropUseScene): the prop of the scene runs it. The
// player is frozen facing left and plays its intro; at the prop's left side
// a use starts dialogue 3 and the prop animates; a second use starts
// dialogue 4, the player's ending animation runs with the prop's, the music
// fades, "\Ashfall.mp3" fades in while the camera pans up, and the level
// controller fades out slowly to room 67 (room 203 left for the transition).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objPropUseScene_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objPropUseScene_Alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
void objPropUseScene_Alarm1(gml::GMLInstance* self, gml::GMLInstance* other);
void objPropUseScene_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// The global left button held (the right button performs it as well).
void objPropUseScene_Use(gml::GMLInstance* self, gml::GMLInstance* other);
void objPropUseScene_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
