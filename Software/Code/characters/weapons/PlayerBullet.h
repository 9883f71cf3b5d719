// The player's bullet (objPlayerBullet, 147): invisible, it flies as its
// shooter sent it. Firing one loses the 4000-point bonus (and, in the rooms
// of the no-shot achievement, that achievement); it strikes walls and doors
// with a puff and sparks and pushes the doors; it breaks panes and flies on
// (PaneBreak); an enemy it meets takes it; more than 100 pixels outside the
// room it is gone. The spreading shot (sprite 2061) wanders and widens.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objPlayerBullet_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objPlayerBullet_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objPlayerBullet_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// Collision with objWall and objWallSecondary.
void objPlayerBullet_Collision_Wall(gml::GMLInstance* self, gml::GMLInstance* other);
// Collision with objSwingDoorB (pushed by the horizontal speed) and
// objSwingDoorA (by the negated vertical speed); the secondary shot uses
// them too.
void player_projectile_door_b(gml::GMLInstance* self, gml::GMLInstance* other);
void player_projectile_door_a(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::projectiles {
// Destroys the projectile once it is more than 100 pixels outside the room;
// true when it did.
bool destroy_far_outside(gml::GMLInstance* self);
}  // namespace qwv2::projectiles
