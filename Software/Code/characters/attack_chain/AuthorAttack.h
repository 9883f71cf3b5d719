// The attack script of the author character (object 1048, the chain's
// eleventh) over both its sprite sets: two empty-handed swings (with an
// enemy or a knocked-down enemy in the room), nine melee swings and seven
// firearms (the double barrel's fired sprite by the ammo left; two silent
// guns; three firing from beside the muzzle).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// self: the attacking character; other is handed on to the alert.
void attack_script_author(gml::GMLInstance* self, gml::GMLInstance* other);
