// The attack script of the fox character (object 1225, the chain's
// eighth): five melee swings (the empty-handed one with an enemy or a
// knocked-down enemy in the room) and seven firearms (the shotgun also from
// pose 2395, which keeps its sprite and speed; the double barrel's fired
// sprite by the ammo left; one silent gun).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// self: the attacking character; other is handed on to the alert.
void attack_script_fox(gml::GMLInstance* self, gml::GMLInstance* other);
