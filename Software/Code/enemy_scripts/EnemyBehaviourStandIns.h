// Least forms of the special kinds' behaviour scripts, until their sight,
// chase and attack parts come: the calm part only. A delayed alarm (an
// alert countdown of 0 or more) alerts the enemy when it runs out. The fat
// kinds walk the wall turn and, once in a dying sprite, play the dying
// animation to its last frame and leave a corpse and 800 points. Every
// script leaves the walls passable. Self is the enemy.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// The fat kinds (dying sprites 1573, 2190, 2599, 3684 and 1166, 1266) and
// the trooper gunner's own form; the trooper kinds' corpses lie in frame 0,
// the others' in a random frame 1 to 3 unless the enemy was blasted.
void enemy_step_special(gml::GMLInstance* self, gml::GMLInstance* other);
void enemy_step_special_gunner(gml::GMLInstance* self, gml::GMLInstance* other);

// The corpse sprite a dying sprite leaves, -1 for other sprites.
double enemy_dying_corpse_sprite(double sprite);
