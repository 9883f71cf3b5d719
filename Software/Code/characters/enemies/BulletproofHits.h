// The bulletproof kinds' contact handlers: a player bullet, or a weapon
// flying at 4 pixels a step or more, does not hurt them; it stops the enemy,
// ends its path and starts its block animation at frame 0, or pulls a block
// past frame 3 back to frame 3. The bullet and the weapon fly on. The kind's
// step plays the block out.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Self the bulletproof enemy, other the weapon or the bullet (or shot).
void bulletproof_hit_by_weapon(gml::GMLInstance* self, gml::GMLInstance* other);
void bulletproof_hit_by_bullet(gml::GMLInstance* self, gml::GMLInstance* other);
