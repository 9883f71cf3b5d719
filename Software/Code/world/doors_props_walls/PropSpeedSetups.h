// The creates of props whose whole behaviour is set once: animation speed,
// starting frame, turn, mirroring or fade, and for 1441 and 1443 a
// companion part created on the same spot. (The title-card figure 751 has
// its create with the title cards.)
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_index := random(frame count); image_speed := 0.6 (718).
void fast_random_phase_create(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0.13; image_index := random(100) (1718).
void slow_random_phase_create_a(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0.16; image_index := random(100) (1716).
void slow_random_phase_create_b(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0.125; image_index := floor(random(frame count)) (2197).
void eighth_speed_anim_create(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0.5, the frame kept (the plain half-speed family).
void plain_half_speed_create(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0; image_index := random(frame count).
void random_still_frame_create(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0; image_index := floor(random(8)); image_angle := random(360).
void spun_eight_frame_create(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0; image_alpha := 0.8 (1286).
void translucent_still_create(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0; image_index := 1; a part 1440 (a) or 1442 (b) at (x, y).
void paired_prop_create_a(gml::GMLInstance* self, gml::GMLInstance* other);
void paired_prop_create_b(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0; scene_flag := 0 (2079).
void scene_animated_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
