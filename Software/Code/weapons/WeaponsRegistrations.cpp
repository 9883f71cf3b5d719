// The weapons subsystem's tables: the player's bullet.
#include "Software/Code/app/Registration.h"
#include "Software/Code/weapons/PlayerBullet.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kWeaponsEvents[] = {
    {objPlayerBullet, gml::kEventCollision, objWall, objPlayerBullet_Collision_Wall},
    {objPlayerBullet, gml::kEventCollision, objWallSecondary, objPlayerBullet_Collision_Wall},
    {objPlayerBullet, gml::kEventOther, gml::kOtherOutsideRoom, objPlayerBullet_OutsideRoom},
};

}  // namespace

SubsystemTables weapons_registrations() { return {"weapons", kWeaponsEvents, {}}; }

}  // namespace qwv2
