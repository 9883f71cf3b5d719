// The blast (objBlast, 1397; the same object is the rammer its stop target
// halts): dormant and invisible until its stop target is shot. Then it
// plays its fire over a lasting glow, shakes the screen, turns the music
// down and slowly back up, calls the enemies near its centre there, and
// while the fire is young kills what it overlaps: the player flung away as
// a dead body, enemies within 75 pixels of the centre torn to gore and a
// corpse, swinging doors blown into 16 fragments; obstacles shatter at any
// time once it is awake. Its centre is (x + 77, y + 75).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void blast_create(gml::GMLInstance* self, gml::GMLInstance* other);
void blast_step(gml::GMLInstance* self, gml::GMLInstance* other);
void blast_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void blast_player_contact(gml::GMLInstance* self, gml::GMLInstance* other);
void blast_enemy_contact(gml::GMLInstance* self, gml::GMLInstance* other);
void blast_door_b_contact(gml::GMLInstance* self, gml::GMLInstance* other);
void blast_door_a_contact(gml::GMLInstance* self, gml::GMLInstance* other);
void blast_obstacle_contact(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::interaction {

// The fire's kill windows in its animation frame: the player and enemies
// below frame 6, doors up to frame 6.
inline constexpr double kBlastKillFrame = 6;
// Enemies closer than this to the centre are killed.
inline constexpr double kBlastKillReach = 75;

}  // namespace qwv2::interaction
