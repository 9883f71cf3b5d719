// The interact talker of room 72 (objInteractTalker, object 928): the
// interact press next to it starts dialogue 0 and sets talk_next to 1; its
// step then runs dialogues 1 to 8 one after another, and moves the mouth
// (image_index + 0.1 a step) while its own portrait (sprite 1539) speaks,
// holding frame 0 while another speaker's dialogue is shown.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// talk_next 0, image_speed 0, pointer_phase 0.
void objInteractTalker_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objInteractTalker_Step(gml::GMLInstance* self, gml::GMLInstance* other);
