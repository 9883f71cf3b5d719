// The pickups taken by a confirm press while the player overlaps their
// mask scaled up three times: the gun stand (objGunPickupStand, 1868),
// whose bobbing gun arms the player with six rounds and holds off its
// attack for 30 steps, leaving the empty stand and its base; the simple
// pickup (objSimplePickup, 2078), which shows a marker while the player
// has control and only goes when taken.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void gun_pickup_stand_create(gml::GMLInstance* self, gml::GMLInstance* other);
void gun_pickup_stand_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void gun_pickup_stand_press(gml::GMLInstance* self, gml::GMLInstance* other);

void simple_pickup_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void simple_pickup_press(gml::GMLInstance* self, gml::GMLInstance* other);
