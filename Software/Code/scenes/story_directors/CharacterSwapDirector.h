// The character swap director (objCharacterSwapDirector, object 1628; its
// create is the spot character family's): at the mark near (400, 112) the
// player plays a long animation with sound 24 on four frames and is left
// behind as a standing figure while the second character (266) takes over
// at the marker; three dialogues near the figure, the interaction points
// switched on group by group, the figure moved and the doors opened, seven
// more dialogues in the zone with the camera between the two, and at the
// end the exit opens and the characters swap back (763 in the figure's
// place). A phase that reads the player or the figure waits without it.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objCharacterSwapDirector_Step(gml::GMLInstance* self, gml::GMLInstance* other);
