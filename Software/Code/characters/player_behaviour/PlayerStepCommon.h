// The camera part of every playable character's step: eases view 0 a tenth
// of the way toward a look-ahead point (under the mouse while the look
// action is held, ahead along the character's facing otherwise, or along
// the facing with the pad), tilts it by the character's place in the room,
// turns it by half a turn in hard mode (not in the upright rooms), and
// applies the per-room angle table.
//
// The character's variables it uses (catalogue ids): face_direction (slot
// 53, the facing the draw event turns the body by), attack_enabled (slot
// 75, control: the pad's look-ahead runs only at exactly 1), input_device,
// look_reach_x, look_reach_y, look_scale (slot 96), aim_offset,
// look_target_x, look_target_y, camera_step, camera_step_direction,
// room_centre_distance and room_centre_direction.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Run by the character's step event, self the character. No result.
gml::GMLValue* player_step_common(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
