// The attack script of the inspector character (object 763, the chain's
// seventh): the empty-handed swing with an enemy or a knocked-down enemy in
// the room (in room 240 it only sets event_flag), the prop swing near the
// swinging prop, seven melee swings and six firearms (the shotgun also from
// its turning pose 1340, which keeps its sprite; one silent gun).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// self: the attacking character; other is handed on to the alert.
void attack_script_inspector(gml::GMLInstance* self, gml::GMLInstance* other);
