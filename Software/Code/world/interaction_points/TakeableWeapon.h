// The takeable weapon (objTakeableWeapon, 100): a two-round firearm lying
// outside the weapon family, handed over on the confirm press closer than
// 48 pixels with the double-barrel's held pose and the rounds it carries.
// Its draw is the level objects' shared self draw.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void takeable_weapon_create(gml::GMLInstance* self, gml::GMLInstance* other);
void takeable_weapon_press(gml::GMLInstance* self, gml::GMLInstance* other);
