// The side panel's widgets of each editor mode: tile categories and the
// four tool toggles (0), the object browser and its frame arrows (1), the
// faction arrows and the weapon choices of the enemy chosen (2). Self is
// the editor.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Removes every mode widget, then creates those of the editor's mode.
void editor_select_mode(gml::GMLInstance* self);
// The weapon-choice buttons of a faction's enemy kind: firearms for kinds
// 0 to 2, melee weapons for 3 and 4, none for the heavy enemy and the dog.
void editor_show_weapon_choices(gml::GMLInstance* self, double faction, double kind);
