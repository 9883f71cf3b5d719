// The talk scene (objTalkScene): freezes the player at once, plays
// dialogues 0 to 7 with the camera on whoever speaks, then leaves for room
// 300, handing room 167 and "\SaltmereJam.mp3" to the transition screen.
// No draw of its own.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objTalkScene_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objTalkScene_Step(gml::GMLInstance* self, gml::GMLInstance* other);
