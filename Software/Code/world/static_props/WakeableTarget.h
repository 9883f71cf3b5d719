// objWakeableTarget (object 1558), the target a scene wakes: drawn over its
// base sprite (2715), it stays still until a scene sets its scene_state to
// 1, then at a random moment (one step in sixty) plays its intact sprite
// (2716) up to frame 4; a player bullet turns the intact sprite into the hit
// sprite (2717) with a small burst of particles. Its create is the still
// create of the scene props (scene_prop_create).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// The base sprite, then the own sprite, both with the instance's frame,
// scales, angle, colour and alpha.
void wakeable_target_draw(gml::GMLInstance* self, gml::GMLInstance* other);
// Awake (1): to 2 when round(random(60)) is 2; animating (2) on the intact
// sprite: the frame up by 0.15 while below 4.
void wakeable_target_step(gml::GMLInstance* self, gml::GMLInstance* other);
// The contact with a player bullet (other): on the intact sprite, the hit
// sprite and spawn_particle_burst(x, y, 2, the bullet's direction).
void wakeable_target_hit(gml::GMLInstance* self, gml::GMLInstance* other);
