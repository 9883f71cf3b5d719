// The crowd dispersal talker (objCrowdDispersalTalker, object 1229): a
// player strictly inside y > 488, 360 < x < 440 is held and dialogues 0 to
// 10 run in a row, the player turned toward the talker by 10 degrees a
// step, the camera 40 px beside the speaker; while the scene runs every
// enemy becomes a harmless walking copy that strolls to a spot near the
// bottom middle of the room. At the end control comes back, the level exit
// opens and the level-clear banner appears at the talker.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objCrowdDispersalTalker_Step(gml::GMLInstance* self, gml::GMLInstance* other);
