// The weapon choice (objWeaponChoiceScreen): the firearm that the weapon
// chooser starts the level with, one of five with its ammunition; any other
// character never sees it. Applied again by itself after a restart from its
// checkpoint.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objWeaponChoiceScreen_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objWeaponChoiceScreen_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objWeaponChoiceScreen_KeyA(gml::GMLInstance* self, gml::GMLInstance* other);
void objWeaponChoiceScreen_KeyD(gml::GMLInstance* self, gml::GMLInstance* other);
void objWeaponChoiceScreen_LeftPress(gml::GMLInstance* self, gml::GMLInstance* other);
