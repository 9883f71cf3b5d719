// The marked talk spot (objMarkedTalkSpot, 2232): a person with a bobbing
// marker on the floor 32 pixels below it. While the player stands on the
// marker a sequence of seven dialogue parts runs with the person's and the
// player's small animations and turns between them, the camera pulled to
// the middle of the two; at the end the player gets control back and the
// scene's sequence is marked done. Its create is the walk-and-talk point's.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void marked_talk_spot_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void marked_talk_spot_step(gml::GMLInstance* self, gml::GMLInstance* other);
