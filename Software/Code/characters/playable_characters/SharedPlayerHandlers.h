// The eight event handlers that many player-side objects share word for
// word; each object's table points its event at the one handler here. Most
// hand the event to a player script behind a guard on the shared state;
// the guards on has_control compare with exactly 1.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Collision with an enemy bullet (other): the bullet kills the character.
void player_bullet_hit(gml::GMLInstance* self, gml::GMLInstance* other);
// The same, except that the bullet is ignored (and left alive) while the
// dodge roll is before its frame 19.
void player_bullet_hit_roll_immune(gml::GMLInstance* self, gml::GMLInstance* other);
// The variant family's: alive = 0 before the bullet kills the object.
void player_variant_bullet_hit(gml::GMLInstance* self, gml::GMLInstance* other);
// The variant family's end step: the camera eases toward the object.
void player_variant_end_step(gml::GMLInstance* self, gml::GMLInstance* other);
// Space key pressed: the space-key action, without a guard.
void player_space_key(gml::GMLInstance* self, gml::GMLInstance* other);
// Left button held anywhere: nothing while attack_cooldown > 0; else the
// attack chain when has_control is 1.
void player_attack_button(gml::GMLInstance* self, gml::GMLInstance* other);
// Right button pressed anywhere: pick up or throw when has_control is 1.
void player_pick_up_button(gml::GMLInstance* self, gml::GMLInstance* other);
// Animation end: the finished sprite gives the next one.
void player_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
