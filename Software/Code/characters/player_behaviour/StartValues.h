// Start values that the playable characters' create events set: the
// movement key letters and the look-ahead defaults of every character, the
// scene-room start pose (rooms 63 and 65), the room start sprite (ten
// rooms) and the turn tracking reset. Self is the character being created;
// none takes an argument and none has a result.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Globals key_left, key_right, key_up, key_down = "A", "D", "W", "S";
// look_reach_x = look_reach_y = 1; leg_cycle_rate (slot 96, also the mouse
// look_scale) = 0.
gml::GMLValue* player_create_defaults(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// Room 63: face_direction 90, attack_enabled 0, sprite 1383; room 65 the
// same with sprite 1424 and the camera centred on the character.
gml::GMLValue* scene_room_start_pose(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// Sprite 2393 in rooms 250-255, 259-261 and 264.
gml::GMLValue* room_start_sprite(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// last_face_direction = 0, turn_timer = 0.
gml::GMLValue* turn_tracking_reset(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
