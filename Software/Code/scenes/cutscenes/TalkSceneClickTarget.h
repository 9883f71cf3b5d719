// objTalkSceneClickTarget (object 1316): the talk scene's second character.
// It idles on sprite 2228 (one play, 100 steps' pause, again) until the
// director takes it over; while the director waits in state 11 it draws a
// swaying pointer 32 px to its left and accepts one left press made within
// 48 px of the player while no dialogue runs: clicked := 1, sound 16, the
// objective's second stage; it then plays its long animation on to frame 79.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed := 0.125; clicked := 0; pointer_phase := 0.
void objTalkSceneClickTarget_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objTalkSceneClickTarget_Alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
void objTalkSceneClickTarget_AnimationEnd(gml::GMLInstance* self, gml::GMLInstance* other);
void objTalkSceneClickTarget_GlobalLeftPress(gml::GMLInstance* self, gml::GMLInstance* other);
void objTalkSceneClickTarget_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// Shadow, body, and the pointer in the director's state 11.
void objTalkSceneClickTarget_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
