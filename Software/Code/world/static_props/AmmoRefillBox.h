// The ammunition refill box (objAmmoRefillBox, 693): while the player has
// no ammunition at all it glows up and shows a bobbing marker on its side;
// a right press while the player touches it (its mask twice as wide and
// three times as high, for that one test) adds ammunition by the weapon the
// player's sprite shows and rests on a frame telling which, until the glow
// has faded and it is ready again.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void ammo_refill_box_create(gml::GMLInstance* self, gml::GMLInstance* other);
void ammo_refill_box_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void ammo_refill_box_press(gml::GMLInstance* self, gml::GMLInstance* other);
