// The level editor's left button: held, it picks the mode tab, a tile of
// the sheet, a wall of the palette, the player or vehicle to place or an
// enemy kind, and stretches a tile or wall drag; pressed, it switches floors
// and places free tiles, single wall pieces, items, enemies and the level's
// player and vehicle markers, or picks a marker up to move it.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objLevelEditor_LeftHeld(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelEditor_LeftPressed(gml::GMLInstance* self, gml::GMLInstance* other);
