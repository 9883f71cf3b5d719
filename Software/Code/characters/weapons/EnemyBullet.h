// The enemies' bullet (objEnemyBullet, 181): drawn additively in a colour
// that flickers between white and yellow. At a wall it makes its puff, then
// moves one more flight step and throws its sparks from there; at a door it
// makes the puff and sparks where it is and pushes either kind of door by
// its horizontal speed. It breaks panes and flies on (PaneBreak). Outside
// the room it lives on until it is more than 60 pixels beyond view 0.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objEnemyBullet_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objEnemyBullet_OutsideRoom(gml::GMLInstance* self, gml::GMLInstance* other);
// Collision with objWall and objWallSecondary.
void objEnemyBullet_Collision_Wall(gml::GMLInstance* self, gml::GMLInstance* other);
// Collision with objSwingDoorB and objSwingDoorA.
void objEnemyBullet_Collision_Door(gml::GMLInstance* self, gml::GMLInstance* other);
