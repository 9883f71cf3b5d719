// The approach talker of room 161 (objApproachTalker, object 1317): once
// the player is within 80 px it freezes the player facing it, turns toward
// the player by at most 10 degrees a step, runs dialogues 0 to 5 one after
// another with the camera pulled between the two, and then keeps closing
// the screen toward the interlude room 67, naming room 162 to follow it.
// Its create and draw are the shared ones of the still props.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objApproachTalker_Step(gml::GMLInstance* self, gml::GMLInstance* other);
