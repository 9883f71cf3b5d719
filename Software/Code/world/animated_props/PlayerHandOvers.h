// Props that hand over to a player character: the pose spot (1936), where
// character 763, in control and touching it from its right at the same
// height, takes a fixed pose; and the scene pickup (1792), thrown against a
// wall, idling there and taken into the player's hands while a mouse
// button is held over it. Without the character or a player they wait.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// The pose trigger: once, while its own frame is 0.
void pose_spot_step(gml::GMLInstance* self, gml::GMLInstance* other);

// image_speed = 0; overlay_frame = 0; cue_bob_angle = 0; alarm[0] = 100.
void scene_pickup_create(gml::GMLInstance* self, gml::GMLInstance* other);
// A play at 0.1 while it shows sprite 3073; the alarm 100 to 199 again.
void scene_pickup_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
// The idle plays once on sprite 3073.
void scene_pickup_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
// At a wall: turned to 90, moved up to the wall, stopped.
void scene_pickup_wall_contact(gml::GMLInstance* self, gml::GMLInstance* other);
// The grab: the mask doubled for the test; the player in sprite 3083.
void scene_pickup_grab(gml::GMLInstance* self, gml::GMLInstance* other);
// The overlay with sprite 2242, the shadowed copy under the pickup, and the
// cue above it while the scene allows the pickup.
void scene_pickup_draw(gml::GMLInstance* self, gml::GMLInstance* other);
