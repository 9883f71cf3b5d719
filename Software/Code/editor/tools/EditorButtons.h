// The editor panel's buttons. A tool toggle (object 13) flips one of the
// editor's four tools on a press, the room, pick and fill tools shutting
// each other off, and follows the editor's flag every step. A choice
// button (object 12) made the only active one of its group by a release;
// the editor then takes the active weapon or tile category. Self is the
// button.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void editor_press_button_step(gml::GMLInstance* self, gml::GMLInstance* other);
void editor_press_button_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void editor_press_button_press(gml::GMLInstance* self, gml::GMLInstance* other);
void editor_release_button_create(gml::GMLInstance* self, gml::GMLInstance* other);
void editor_release_button_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void editor_release_button_release(gml::GMLInstance* self, gml::GMLInstance* other);

// The previous (selected_frame 0) and next (1) arrows: a release on one
// arms its alarm, and the alarm steps the enemy palette's faction (enemy
// mode) or the browser's frame (items mode).
void editor_arrow_create(gml::GMLInstance* self, gml::GMLInstance* other);
void editor_arrow_step(gml::GMLInstance* self, gml::GMLInstance* other);
void editor_arrow_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void editor_arrow_release(gml::GMLInstance* self, gml::GMLInstance* other);
void editor_arrow_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
