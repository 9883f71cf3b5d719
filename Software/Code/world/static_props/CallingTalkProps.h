// The two talk props of this folder. The ringing call point
// (objRingingTalkPoint1956) rings sound 108 every 180 steps in room 238
// until the player, standing right below it, answers with a confirm press:
// the player is held through its interaction pose, four dialogue lines, the
// rest of the pose and its exit, during which the level exit to room 67
// with its track is requested. The animated talk point
// (objAnimatedTalkPoint, 842) shows a bobbing marker until a press just
// below it plays the player's handling pose and the room's lines (six in
// room 65, four in room 167), then plays the pose back and lets go.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void ring_talk_create(gml::GMLInstance* self, gml::GMLInstance* other);
void ring_talk_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
void ring_talk_press(gml::GMLInstance* self, gml::GMLInstance* other);
void ring_talk_step(gml::GMLInstance* self, gml::GMLInstance* other);
void ring_talk_draw(gml::GMLInstance* self, gml::GMLInstance* other);

void animated_talk_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void animated_talk_press(gml::GMLInstance* self, gml::GMLInstance* other);
void animated_talk_step(gml::GMLInstance* self, gml::GMLInstance* other);
