// The armed characters of room 224's set piece (object 1917). Each waits
// hidden at its placed spot until the host sends it along a grid path to its
// post (goal_x, goal_y from its creation code), faces aim_dir when it
// arrives and, once the host sets its fire switch, fires player bullets with
// a slowly swaying aim while any host or target is left and its rounds last.
// Legs (sprite 76) and body share the walk frame; each is drawn over its own
// black half-alpha copy.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void armed_npc_create(gml::GMLInstance* self, gml::GMLInstance* other);
void armed_npc_step(gml::GMLInstance* self, gml::GMLInstance* other);
void armed_npc_draw(gml::GMLInstance* self, gml::GMLInstance* other);
