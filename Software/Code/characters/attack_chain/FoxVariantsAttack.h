// The attack script of the fox's two variants (the chain's ninth and
// tenth): one script over the prison variant's (object 2104) and the guard
// variant's (object 2157) sprite sets, which differ in nothing but their
// sprites: five melee swings (the empty-handed one with an enemy or a
// knocked-down enemy in the room), the shotgun and the magnum.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// self: the attacking character; other is handed on to the alert.
void attack_script_fox_prison(gml::GMLInstance* self, gml::GMLInstance* other);
void attack_script_fox_guard(gml::GMLInstance* self, gml::GMLInstance* other);
