// objFinisherWithBloodBurst (2323): plays its sprite once at a quarter
// frame a step; at frame 14 the blow lands once (sounds 17 and 13, a shake,
// 4 to 10 blood spurts and three decals 13 pixels ahead); at the
// animation's end the victim's corpse stays at the finisher sprite's last
// frame, the finisher is gone and the character comes back.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objFinisherWithBloodBurst_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objFinisherWithBloodBurst_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objFinisherWithBloodBurst_AnimationEnd(gml::GMLInstance* self, gml::GMLInstance* other);
