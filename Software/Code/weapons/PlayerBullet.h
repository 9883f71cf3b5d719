// The player's bullet (objPlayerBullet): the runtime moves it by the speed
// and direction its shooter gives it; a wall of either kind stops it, and it
// is gone once it leaves the room.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Collision with objWall and with objWallSecondary, and outside the room:
// the bullet destroys itself.
void objPlayerBullet_Collision_Wall(gml::GMLInstance* self, gml::GMLInstance* other);
void objPlayerBullet_OutsideRoom(gml::GMLInstance* self, gml::GMLInstance* other);
