// The step scripts of the melee kinds: held still once a swing has landed;
// unarmed, the weapon search; calm, the walk, the opening animation, the
// delayed alarm and the periodic sight test; then closing in and swinging,
// starting and walking a grid path search, and a swing that lands kills
// the player. Every step ends with the walls passable, but a held one.
// Self is the enemy. The b form does not walk the wall turn while calm and
// marks the opening animation done while a dead body exists.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void enemy_step_melee_a(gml::GMLInstance* self, gml::GMLInstance* other);
void enemy_step_melee_b(gml::GMLInstance* self, gml::GMLInstance* other);
// The tough kinds' melee part (their step script plays a death animation
// first): no unarmed branch, no opening animation, the wall turn on every
// calm step, a completed calm path only ended, a search without a path
// calmed first, and a swing that lands also while a dead body lies in the
// room unless the first player instance is a plain dead body.
void enemy_step_melee_tough(gml::GMLInstance* self, gml::GMLInstance* other);
