// The ringing talk point (objRingingTalkPoint, 1013): it calls the player
// with sound 78 every 300 steps, from the start in room 81 and, in room 2,
// from 10 steps after the room has been fought clear, until it is answered
// by a confirm press beside it. The answer freezes the player in the
// pick-up pose, whose frames play forward while the dialogue runs and back
// afterwards, and stops the ringing for good. In room 2 only a player
// whose sprite has a pair answers, and every player drops its items then.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void ringing_talk_point_create(gml::GMLInstance* self, gml::GMLInstance* other);
void ringing_talk_point_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
void ringing_talk_point_step(gml::GMLInstance* self, gml::GMLInstance* other);
void ringing_talk_point_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void ringing_talk_point_press(gml::GMLInstance* self, gml::GMLInstance* other);
