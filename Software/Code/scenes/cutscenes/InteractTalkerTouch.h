// The interact talker's (objInteractTalker, object 928) draw: the shadowed
// character with a marker bobbing 2 px about 24 px above it while no
// conversation has begun. Its press is the talk points' one-shot row
// (`TalkPoints`): within 64 px, talk_next 0, it sets talk_next to 1 and
// starts dialogue 0.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void interact_talker_draw(gml::GMLInstance* self, gml::GMLInstance* other);
