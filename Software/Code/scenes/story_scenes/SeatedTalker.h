// objSeatedTalker (1933): a talker seated in its area. A player walking
// into the area is taken over, the swinging doors shut, "\Feathers.mp3"
// and sound 7 start and dialogues 0 to 6 play while it animates; then it
// gives control back, stands up pushing the props aside, walks to the
// player and, touching them, turns every player-parent instance into
// objPlayerThrowPose and is gone.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSeatedTalker_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSeatedTalker_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// Shadow and body, with the legs while walking.
void objSeatedTalker_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
