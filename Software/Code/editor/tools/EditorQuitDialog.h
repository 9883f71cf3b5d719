// The editor's question window: a message over up to three buttons ("YES",
// "NO", "CANCEL" unless its opener changes them) and the command waiting
// for the answer. YES and NO hand the answer to the editor's
// confirmations, which carry the command out and close the window; CANCEL
// closes it alone.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objEditorQuitDialog_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objEditorQuitDialog_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objEditorQuitDialog_LeftPressed(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::editor {

// The button under the point for a window whose message area is w x h,
// centred in a room of the size; -1 for none.
int dialog_button_at(double x, double y, double room_w, double room_h, double w, double h, int buttons);

}  // namespace qwv2::editor
