// The bursting fat kind (objFatOnPath, 1854): created as the fat kinds are,
// it walks by the fat kinds' behaviour script but has no bleeding-out. Its
// bullet hit (FatHits) starts the burst sprite at frame 0 only when one
// sweep takes four or more bullets; the step then holds it still while the
// burst plays at 0.2 frames a step and, at frame 7, leaves a corpse, two
// bursts of hit particles and twenty gore pieces flying outward, plays the
// burst sound, shakes the screen and removes the enemy. With no player
// character a living one stands calm; a bursting one still bursts.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void fat_on_path_create(gml::GMLInstance* self, gml::GMLInstance* other);
void fat_on_path_step(gml::GMLInstance* self, gml::GMLInstance* other);
