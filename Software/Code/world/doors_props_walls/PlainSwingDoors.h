// The plain swinging doors (objects 1202, 1203 and 129): they swing when a
// player character or the door pusher touches them, slow down and stay where
// they stop or fall shut near the closed position; their step looks for no
// enemies. Also the door pusher's contact that every vertical door kind and
// the one-way door share.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Create of objects 1202 and 1203: at rest, the hinge 3 pixels down (door
// 129's create is the level objects').
void plain_door_create(gml::GMLInstance* self, gml::GMLInstance* other);
// Step of objects 129, 1202 and 1203.
void plain_door_step(gml::GMLInstance* self, gml::GMLInstance* other);
// Collision of doors 1202 and 1203 with objPlayerParent: ignored while the
// first player character has no control.
void plain_door_push_a(gml::GMLInstance* self, gml::GMLInstance* other);
void plain_door_push_b(gml::GMLInstance* self, gml::GMLInstance* other);
// Collision with objDoorPusher of every door kind but A, A mirrored and B
// mirrored: `pushed` 2 and a push of 8 with the vertical kinds' rule.
void door_pusher_contact(gml::GMLInstance* self, gml::GMLInstance* other);
