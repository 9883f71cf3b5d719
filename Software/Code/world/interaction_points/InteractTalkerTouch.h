// The interact talker's (objInteractTalker, object 928) draw and interact
// press, in their least form: the shadowed character with a marker bobbing
// 2 px about 24 px above it while no conversation has begun; and the
// press, which with the player less than 64 px away and talk_next 0 sets
// talk_next to 1 and starts dialogue 0.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void interact_talker_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void interact_talker_press(gml::GMLInstance* self, gml::GMLInstance* other);
