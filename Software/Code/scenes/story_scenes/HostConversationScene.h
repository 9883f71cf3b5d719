// objHostConversationScene (943): the host of a story scene that runs it.
// Dialogues 0 to 6 with the speaking animations of the host and of the
// player actor (944); then the host walks to the door (946) for its action
// with three hits of sound 24, the partner (948) walks to the door, the
// player actor rises while "\Era.mp3" starts, starts dialogue 7 and becomes
// the playable character. Touching the host, that character ends it (the
// finishing animation, object 949, plays the rest).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Plays sound 78 and repeats it every 300 steps.
void objHostConversationScene_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objHostConversationScene_Alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
void objHostConversationScene_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// Collision with objPlayerWithUseKey.
void objHostConversationScene_CollidePlayer(gml::GMLInstance* self, gml::GMLInstance* other);
