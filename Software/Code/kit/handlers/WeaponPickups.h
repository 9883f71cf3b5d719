// The weapon pickups: the weapon parent (objWeaponParent) and its kinds.
// A weapon lying in a room glows, bobs and casts a shadow; a moving one
// slows by friction 0.25 a step and spins; it bounces off walls, doors and
// the level exit at a fifth of its speed, breaks intact panes at speed 2 or
// more, and the glass kinds shatter into 12 pieces at any wall contact.
#pragma once

#include <cstdint>

namespace gml {
class GMLInstance;
}  // namespace gml

// Create of a kind: aim_direction (the glow phase) 0 and the kind's rounds;
// the kinds whose sprite does not animate stop it first.
void weapon_create_with(gml::GMLInstance* self, bool stillSprite, double rounds);
template <bool StillSprite, int Rounds>
void weapon_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    weapon_create_with(self, StillSprite, Rounds);
}
// Step of every kind but the big pipe: friction 0.25, then a spin of
// sign(vspeed) x speed x 3 degrees (sign(hspeed) while vspeed is 0).
void weapon_step(gml::GMLInstance* self, gml::GMLInstance* other);
// Draw: the additive glow, the shadow, the bobbing sprite; the phase
// grows by 6.
void weapon_draw(gml::GMLInstance* self, gml::GMLInstance* other);
// Collision with objWall, objSwingDoorB and objExitVehicle (bounce off any
// instance) and with objWallSecondary (off solid ones only).
void weapon_wall_bounce_all(gml::GMLInstance* self, gml::GMLInstance* other);
void weapon_wall_bounce_solid(gml::GMLInstance* self, gml::GMLInstance* other);
// Collision with objSolidObstacle and its children: below speed 2 a
// bounce; otherwise the pane breaks and the weapon flies on.
void weapon_pane_contact(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::weapons {

// The rounds a kind's create gives, and whether the kind stops its
// sprite's animation; -1 rounds for an object that is no weapon kind.
struct WeaponKind {
    int16_t object;
    bool stillSprite;
    int16_t rounds;
};
WeaponKind weapon_kind(int32_t object);
// The 36 kinds.
int32_t weapon_kind_count();

// The glow's radius and the sprite's y at a glow phase.
double weapon_glow_radius(double phase);
double weapon_bob_y(double y, double phase);

// The glass kinds' piece sprite (1475 for the bottles, 3998 for the shard),
// -1 for any other kind.
int32_t weapon_shatter_sprite(int32_t object);
// Sound 70, 12 debris pieces flung outward with the sprite, and the weapon
// destroyed.
void weapon_shatter(gml::GMLInstance* weapon, int32_t sprite);

}  // namespace qwv2::weapons
