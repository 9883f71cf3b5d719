// The armed companion of the playable character 1051 (objCompanionGunner,
// object 1052). It follows the player (straight while the line is clear, by
// a grid path after ten blocked steps), fires through the player's attack
// chain while the right button is held, keeps the ammunition of its gun,
// throws an empty gun away and takes the next loaded firearm it walks over,
// and, once a dead body has lain for 60 of its steps, drops its gun and
// plays its reaction. It draws legs under a rotated body, shadows first.
// With no player instance at all it stands (brakes) instead of following.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objCompanionGunner_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objCompanionGunner_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objCompanionGunner_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objCompanionGunner_GlobalRightHeld(gml::GMLInstance* self, gml::GMLInstance* other);
