// The companion twins of a story scene (objTwinColliderA 1639 and
// objTwinColliderB 1640), which differ only in the values of their row in
// one table: waiting and walking sprites, their friction while not
// following, the alarm their room start sets and whether that room start
// builds the motion grid. While the playable character 1347 exists and the
// player has control (or the scene-start controller 1221 asks them to keep
// close) they walk after the player: straight at it, up to speed 3, while
// it is in sight; along a grid path when walls hide it (after ten steps
// out of sight); stopping within 40 pixels (10 when keeping close). They
// push each other apart on contact, are drawn as legs under a body with a
// shadow, and go on to the next room with the player, shifted by the room
// offset unless a pause is under way. Without a player they read nothing.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void twin_create(gml::GMLInstance* self, gml::GMLInstance* other);
void twin_alarm_empty(gml::GMLInstance* self, gml::GMLInstance* other);
void twin_push_apart(gml::GMLInstance* self, gml::GMLInstance* other);
void twin_room_end(gml::GMLInstance* self, gml::GMLInstance* other);
void twin_a_step(gml::GMLInstance* self, gml::GMLInstance* other);
void twin_b_step(gml::GMLInstance* self, gml::GMLInstance* other);
void twin_a_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void twin_b_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void twin_a_room_start(gml::GMLInstance* self, gml::GMLInstance* other);
void twin_b_room_start(gml::GMLInstance* self, gml::GMLInstance* other);
