// The unarmed figures beside the swinging door: the door runner (40) stands
// until the player comes within 96 pixels, then runs for good to the door
// at (512, 69) and waits within 29 pixels of it; once it has been knocked
// down and got up it keeps 64 pixels from the player instead. The posed
// enemy (233) shares its create and plays its animation once. The door-
// struck target (41) falls only to a swinging door, into the knocked-down
// body variant (78) (characters/downed_enemies/DownedBodies.h).
// With no player character the runner skips what reads the player's
// position: a runner that has seen the player still runs for the door.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void door_runner_create(gml::GMLInstance* self, gml::GMLInstance* other);
void door_runner_step(gml::GMLInstance* self, gml::GMLInstance* other);
void posed_enemy_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
void door_knock_target_create(gml::GMLInstance* self, gml::GMLInstance* other);
// Other the door.
void door_knock_target_door_hit(gml::GMLInstance* self, gml::GMLInstance* other);
