// The least form of the dialogue controller (objDialogueController, object
// 37) until the dialogue scripts' own controller comes: it stands for a
// running dialogue, so that the characters stop walking and ignore the
// space key and the openings wait, and it ends after 60 steps or at a left
// click, whichever comes first.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// countdown = 60.
void dialogue_controller_stand_in_create(gml::GMLInstance* self, gml::GMLInstance* other);
// countdown down by 1; destroyed once it has run out.
void dialogue_controller_stand_in_step(gml::GMLInstance* self, gml::GMLInstance* other);
// Destroyed.
void dialogue_controller_stand_in_click(gml::GMLInstance* self, gml::GMLInstance* other);
