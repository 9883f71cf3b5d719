// The small handlers that many props share as their create (and a few as an
// alarm or animation end): they settle how the instance's own sprite is
// shown. So far the two that still the animation.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed = 0.
void prop_stop_animation(gml::GMLInstance* self, gml::GMLInstance* other);
// The idle pause after an animation: image_speed = 0 and alarm 0 in
// 100 + random(200) steps.
void animation_end_idle_pause(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed = 0; the talker's talk_next (variable 58) = 0: the approach
// talker's create, shared with seven other objects.
void prop_create_still_talker(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed = 0; use_state = 0; pointer_phase = 0: the create of the scene
// talk spots, shared with five other objects.
void prop_create_still_marker(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed = 0; state = 0.
void prop_create_still_state(gml::GMLInstance* self, gml::GMLInstance* other);
// The room end that silences the ringing sound (sound 108) a scene left
// repeating.
void ringing_sound_room_end(gml::GMLInstance* self, gml::GMLInstance* other);
