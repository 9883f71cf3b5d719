// The least form of the finisher objects, the same for each until their own
// finishes come: the finisher animates its sprite once, drawn over the
// victim in the finisher's victim_sprite (its frame following the
// finisher's, held at its last); at the animation's end the victim's corpse
// stays where it lay, the character comes back through
// player_restore_from_sprite, and the finisher is destroyed.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void finisher_stand_in_create(gml::GMLInstance* self, gml::GMLInstance* other);
void finisher_stand_in_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void finisher_stand_in_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
// The same finish for a finisher whose create stops its animation
// (objExecutionSpray): the step plays the sprite at 0.15 a frame and runs
// the animation end once the last frame is passed.
void finisher_stand_in_hand_step(gml::GMLInstance* self, gml::GMLInstance* other);
