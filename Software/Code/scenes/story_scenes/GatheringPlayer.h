// objGatheringPlayer (object 2086), the player character of the gathering
// scene: the view pans in from 480 pixels left of the room, dialogues 0 to
// 24 play with their flash cues and the line cue "YOU DON'T CARE WHAT
// HAPPENS TO", the view follows the point between the anchor and the figure
// who speaks, then the character plays its frames to 17 and the level
// controller fades to room 7 with "\Sensor.mp3" while the view drifts right.
// Its other events are objPlayerParent's.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objGatheringPlayer_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// The four blocks of the scene; a figure, the anchor or the level
// controller the room lacks skips what reads it.
void objGatheringPlayer_Step(gml::GMLInstance* self, gml::GMLInstance* other);
