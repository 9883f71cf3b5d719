// objDoorwayConversationScene (1022): a character that repeats its door
// action until the nearest swinging door moves, then backs up to y 288,
// freezes the player, runs dialogues 2 to 5 and leaves for room 5 (the
// fourth scene, first room 76) with "\Screenglow.mp3", holding the fade
// back by 14 a step. Its door-seen flag is doorway_ready, a slot apart
// from its state.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objDoorwayConversationScene_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// The action of sprite 1601 runs again.
void objDoorwayConversationScene_Alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
// A run of sprite 1601 ends: 180 steps still.
void objDoorwayConversationScene_AnimationEnd(gml::GMLInstance* self, gml::GMLInstance* other);
void objDoorwayConversationScene_Step(gml::GMLInstance* self, gml::GMLInstance* other);
