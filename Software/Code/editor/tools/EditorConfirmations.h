// The answers to the editor's confirmation dialogs: YES (0) or NO (1) to the
// command the dialog records. Self is the dialog; it is destroyed once the
// answer is carried out, and stays open when the answer stops half-way (a
// save dialog closed without a name, a floor move past the ends).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void editor_confirm_command(gml::GMLInstance* self, double group, double entry, double answer, double value);

namespace qwv2::editor {

// The highest floor number a level reaches: seven floors, 0 to 6.
inline constexpr double kTopFloorMost = 6;

}  // namespace qwv2::editor
