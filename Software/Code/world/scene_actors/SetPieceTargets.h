// What the armed characters of room 224's set piece shoot: the host (1915),
// the layered target (1914) and the plain target (1916). A player bullet
// leaves corpses sliding its way, sprays hit particles and removes the
// target; the host and the plain targets stay immune until the host has
// walked the player in (its stage 2). The host's death knocks every loose
// prop (1918) across the floor in the bullet's direction. No score, no combo.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::level_objects {

// Whether a host exists whose first instance is still before stage 2.
bool set_piece_guarded();
// The instances of the host and both targets together.
double set_piece_targets_left();

}  // namespace qwv2::level_objects

// Collisions with objPlayerBullet (other).
void set_piece_host_shot(gml::GMLInstance* self, gml::GMLInstance* other);
void set_piece_layered_target_shot(gml::GMLInstance* self, gml::GMLInstance* other);
void set_piece_plain_target_shot(gml::GMLInstance* self, gml::GMLInstance* other);
// The layered target's three layers: their shadows one pixel down and
// right, then the layers.
void set_piece_layered_target_draw(gml::GMLInstance* self, gml::GMLInstance* other);
// A body among 2288, 2294, 2291 (each 2 in 7) and 2290 (1 in 7), still,
// turned toward the point (room width / 2, room height x 0.35).
void set_piece_plain_target_create(gml::GMLInstance* self, gml::GMLInstance* other);
