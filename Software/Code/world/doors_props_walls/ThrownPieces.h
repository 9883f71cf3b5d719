// Pieces thrown into a level that slide to rest by friction: casings and
// fragments spin by the sign of their vspeed; the dropped weapon spins and
// becomes a weapon pickup once nearly still; the tossed item plays its
// first frames at rest; the weapon bundle falls 3 pixels, then releases
// three weapon pickups once.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void casing_create(gml::GMLInstance* self, gml::GMLInstance* other);
void fragment_create(gml::GMLInstance* self, gml::GMLInstance* other);
// image_angle += sign(vspeed) * speed.
void spin_by_vspeed_step(gml::GMLInstance* self, gml::GMLInstance* other);
void spinning_weapon_create(gml::GMLInstance* self, gml::GMLInstance* other);
void spinning_weapon_step(gml::GMLInstance* self, gml::GMLInstance* other);
void tossed_item_create(gml::GMLInstance* self, gml::GMLInstance* other);
void tossed_item_step(gml::GMLInstance* self, gml::GMLInstance* other);
void weapon_bundle_create(gml::GMLInstance* self, gml::GMLInstance* other);
void weapon_bundle_step(gml::GMLInstance* self, gml::GMLInstance* other);
// Its shadow height + 1 pixels right and down, then itself.
void weapon_bundle_draw(gml::GMLInstance* self, gml::GMLInstance* other);
