// The least form of the gun the gun-discarding character tosses to its
// first side (objDiscardedGunPaired, object 1228): it lies still in the
// frame its creator gives, slides to a stop with friction 0.1 and spins
// while it slides (the weapons' spin by sign(vspeed)), and bounces off the
// walls and the swinging door at a fifth of its speed as a weapon does.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed 0, face_direction 0, ammo 0, friction 0.1.
void objDiscardedGunPaired_Create(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::scene_effects {

// The create both tossed guns share, with the friction of each.
void discarded_gun_create(gml::GMLInstance* self, double friction);

}  // namespace qwv2::scene_effects
