// The weapon rack (objWeaponRack, 715): up to five weapon icons in a column
// over the rack, each shown while the trooper has it unlocked and it is not
// the one taken last. Once a scene character switches the rack on (state
// 1), the player standing just to its right selects the row level with it
// (the icon bobs over a faint glow), and a confirm press hands that weapon
// over with its rounds; the weapon taken before comes back.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void weapon_rack_create(gml::GMLInstance* self, gml::GMLInstance* other);
void weapon_rack_step(gml::GMLInstance* self, gml::GMLInstance* other);
void weapon_rack_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void weapon_rack_take(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::level_objects {

// The row a player at (px, py) selects on a rack at (x, y): -1 for none
// (all four bounds strict), else the nearest icon line, at most row 4.
int weapon_rack_row(double x, double y, double px, double py);

}  // namespace qwv2::level_objects
