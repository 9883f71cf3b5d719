// The zone talker of the weapon rack (objSceneZoneTalker, object 1601): it
// idles, playing its animation once every 200 to 300 steps, with a marker
// swaying beside it while the player is free and has not talked to it; a
// player strictly inside 340 < x < 388, 132 < y < 138 is held, faced toward
// it and given dialogues 10 to 16, the camera on it or on the player as the
// dialogue controller's cues say; after the last the rack is switched on
// and control comes back.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSceneZoneTalker_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneZoneTalker_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneZoneTalker_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneZoneTalker_AnimationEnd(gml::GMLInstance* self, gml::GMLInstance* other);
