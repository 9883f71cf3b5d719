// The editor's text field: two typed rows at the top of a box, a list of
// items below them with a scroll bar, and a preview panel under the box
// showing the chosen item's sprite. The focused row mirrors the keyboard
// text, at most 32 characters. Its alarm, release and wheel handlers are the
// object browser's (editor/tools/BrowserList): both widgets keep the same
// fields. Self is the field.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void text_field_create(gml::GMLInstance* self, gml::GMLInstance* other);
void text_field_step(gml::GMLInstance* self, gml::GMLInstance* other);
void text_field_press(gml::GMLInstance* self, gml::GMLInstance* other);
void text_field_hold(gml::GMLInstance* self, gml::GMLInstance* other);
void text_field_draw(gml::GMLInstance* self, gml::GMLInstance* other);
