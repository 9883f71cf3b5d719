// The twin scene talk spots: objSceneTalkSpot (object 2000) of room 246,
// which starts dialogue 0, and objSceneTalkSpotTwin (object 2010) of room
// 249, which starts dialogue 4 and, when the player is released, arms the
// room's two ways out (the exit spot's talk_state 1, the use spot's 3).
// Each shows a swaying marker until used; the interact press with the
// player within its mask scaled four times, shifted 24 px right, starts
// the dialogue and holds the player until the dialogue controller is gone.
// Writes to a missing player or way out do nothing.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSceneTalkSpot_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneTalkSpot_GlobalLeftPress(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneTalkSpot_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneTalkSpotTwin_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneTalkSpotTwin_GlobalLeftPress(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneTalkSpotTwin_Step(gml::GMLInstance* self, gml::GMLInstance* other);
