// The level-settings dialog's faction rules: the character alone decides
// which enemy factions a level may hold, and confirming a character removes
// the placed enemies of every faction it does not allow. Self is the dialog.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Fills the dialog's faction_allowed (six 0/1 flags) from a character index.
void level_settings_factions_for_character(gml::GMLInstance* self, double character);
// Removes the placed enemies of each faction whose faction_enabled flag is 0.
void level_settings_remove_disallowed_enemies(gml::GMLInstance* self);
