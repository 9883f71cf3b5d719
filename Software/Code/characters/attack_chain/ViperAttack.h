// The attack script of the viper character (object 866, the chain's
// twelfth): eight melee swings (the empty-handed one with an enemy or a
// knocked-down enemy in the room, one without a sound) and eight firearms
// (the double barrel's fired sprite by the ammo left; the nail gun fires
// objPlayerSecondaryShot; two silent guns).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// self: the attacking character; other is handed on to the alert.
void attack_script_viper(gml::GMLInstance* self, gml::GMLInstance* other);
