// The overlay talk scene (objOverlayTalkScene): walks the player in from
// the left, plays dialogues 0 to 5 while the darkening overlay eases from
// white to grey, stages the reveal (actor 1565 animates, the effect object,
// sound 28 and "\Feathers.mp3"; the overlay goes), plays dialogues 6 to 8
// and leaves for room 67 with "\Ashfall.mp3". It is one of the speakers:
// its frame moves while its portrait speaks. Its draw is the shared
// shadowed draw-self.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objOverlayTalkScene_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objOverlayTalkScene_Step(gml::GMLInstance* self, gml::GMLInstance* other);
