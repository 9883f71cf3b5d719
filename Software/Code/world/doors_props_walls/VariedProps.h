// The creates of props that pick, once, a frame, a speed, a mirroring, a
// turn or a sprite, partly at random.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed := 0; image_xscale, image_yscale := choose(1, -1) each (1979).
void mirrored_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0.5; image_index := floor(random(frame count)) (816).
void half_speed_anim_create(gml::GMLInstance* self, gml::GMLInstance* other);
// image_index := random(frame count); image_speed := 0.5.
void half_speed_phase_create(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0.1; image_index := floor(random(2)) (1713).
void slow_anim_create(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0.17 (1714) or 0.15 (1715); image_index := random(100).
void random_phase_anim_create(gml::GMLInstance* self, gml::GMLInstance* other);
void random_phase_anim_create_b(gml::GMLInstance* self, gml::GMLInstance* other);
// image_index := random(frame count); image_speed := 0.
void random_frame_create(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0; image_index := choose(0, 1).
void two_state_create(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0; in room 147 only, image_index := floor(random(frame count)).
void room_variant_create(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0; image_angle += random(20) - 10; image_index :=
// floor(random(frame count)) (226).
void tilted_random_frame_create(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0; image_index := floor(random(5)); image_angle :=
// random(20) - 10 (135).
void jittered_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0; image_index := floor(random(frame count)); image_angle :=
// random(360) (2163).
void spun_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0; sprite_index := choose(1558, 1551, 1553) (2231).
void random_sprite_create(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0; image_angle += random(20) - 10.
void tilt_jitter_create(gml::GMLInstance* self, gml::GMLInstance* other);
