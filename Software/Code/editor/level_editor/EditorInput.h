// What the editor's handlers read of the input: the pointer in room
// coordinates, held keys (virtual-key codes) and held mouse buttons (0 the
// left, 1 the right), and whether the editor is free of windows and menus.
#pragma once

#include <cstdint>

#include "Software/Code/editor/tools/EditorPointer.h"
#include "catalogue/InstanceVariables.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::editor {

bool editor_key_held(gml::GMLInstance* self, int32_t key);
bool editor_button_held(gml::GMLInstance* self, int32_t button);
// No modal window is open and the menu bar does not have the pointer.
bool editor_free();
// The x where the side panel begins: three quarters of the room's width.
double editor_panel_left();

// Whether the instance's mask covers the pointer.
bool editor_under_pointer(gml::GMLInstance* instance);
// The value snapped down to a grid of the size.
double editor_cell(double value, double size);
// The tile layer of a category: floor tiles, or litter and edges above them.
double editor_tile_layer(double category);
void editor_set_element(gml::GMLInstance* self, catalogue::VariableId table, double index, double value);

// Element index of an array variable of self, as a number.
double editor_element(gml::GMLInstance* self, catalogue::VariableId table, double index);

inline constexpr int32_t kLeftButton = 0;
inline constexpr int32_t kRightButton = 1;

}  // namespace qwv2::editor
