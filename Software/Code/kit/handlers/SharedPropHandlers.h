// The small handlers that many props share as their create (and a few as an
// alarm or animation end): they settle how the instance's own sprite is
// shown: whether the animation runs and how fast, on which frame it rests
// and how it is turned. A frame count is that of the instance's sprite when
// the handler runs; an instance without a sprite, or with a sprite of no
// frames, counts 0 and rests on frame 0.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed = 0.
void prop_stop_animation(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed = 0.1.
void prop_slow_animation(gml::GMLInstance* self, gml::GMLInstance* other);
// image_index = random(100), wrapped by the animation step; image_speed = 0.1.
void prop_slow_animation_random_start(gml::GMLInstance* self, gml::GMLInstance* other);
// Still on a whole frame below the frame count.
void prop_freeze_random_frame(gml::GMLInstance* self, gml::GMLInstance* other);
// Still, turned by random(360) first, then on a whole frame.
void prop_freeze_random_frame_and_angle(gml::GMLInstance* self, gml::GMLInstance* other);
// Still on a fractional phase below the frame count, then turned.
void prop_freeze_random_phase_and_angle(gml::GMLInstance* self, gml::GMLInstance* other);
// Still on a fractional phase below 5 or 4.
void prop_freeze_phase_below_5(gml::GMLInstance* self, gml::GMLInstance* other);
void prop_freeze_phase_below_4(gml::GMLInstance* self, gml::GMLInstance* other);
// Still on a whole frame below 4.
void prop_freeze_frame_below_4(gml::GMLInstance* self, gml::GMLInstance* other);
// Still on a whole frame below 3, 5 or 7, then turned.
void prop_freeze_frame_below_3_and_angle(gml::GMLInstance* self, gml::GMLInstance* other);
void prop_freeze_frame_below_5_and_angle(gml::GMLInstance* self, gml::GMLInstance* other);
void prop_freeze_frame_below_7_and_angle(gml::GMLInstance* self, gml::GMLInstance* other);
// The idle pause after an animation: image_speed = 0 and alarm 0 in
// 100 + random(200) steps.
void prop_pause_random_long(gml::GMLInstance* self, gml::GMLInstance* other);
// The short idle pause: image_speed = 0; alarm 0 in random(100) + 100 steps.
void prop_pause_random_short(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed = 0; scene_state = 0: the create of the eight objects that
// take part in scripted scenes (the approach talker, the wakeable target,
// the gunmen's leader, the break-in prop, the two scene talkers, the scene
// striker and the boarding scene), whose scenes move scene_state on.
void scene_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed = 0; use_state = 0; pointer_phase = 0: the create of the scene
// talk spots, shared with five other objects.
void prop_create_still_marker(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed = 0; state = 0.
void prop_create_still_state(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed = 0; state = 0; the marker's phase dir = 0: the scene exit
// spot's create, shared with the flash seat and the dialogue pickup.
void prop_create_still_state_marker(gml::GMLInstance* self, gml::GMLInstance* other);
// The room end that silences the ringing sound (sound 108) a scene left
// repeating.
void ringing_sound_room_end(gml::GMLInstance* self, gml::GMLInstance* other);
