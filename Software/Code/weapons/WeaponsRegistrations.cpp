// The weapons subsystem's tables.
#include "Software/Code/app/Registration.h"
#include "Software/Code/weapons/EnemyBullet.h"
#include "Software/Code/weapons/PaneBreak.h"
#include "Software/Code/weapons/PlayerBullet.h"
#include "Software/Code/weapons/SecondaryShot.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// In a collision row the third value is the object that is hit. The handler gets the projectile as
// self and the thing hit as other, which is the order the pane handlers rely on: they read
// direction and id from self and mark other as broken. A pane already past frame 0 is left alone,
// so a second projectile does not restart its break. Each kind of wall, door and pane has its own
// row even where the handler is the same. The player's two projectiles use separate handlers for
// the two doors, while the enemy bullet uses one for both.
constexpr EventEntry kWeaponsEvents[] = {
    // The projectiles: the player's bullet, the enemy bullet and the
    // secondary shot, with the wall, door and pane handlers they share.
    {objPlayerBullet, gml::kEventCreate, 0, objPlayerBullet_Create},
    {objPlayerBullet, gml::kEventStep, gml::kStepNormal, objPlayerBullet_Step},
    {objPlayerBullet, gml::kEventDraw, 0, objPlayerBullet_Draw},
    {objPlayerBullet, gml::kEventCollision, objWall, objPlayerBullet_Collision_Wall},
    {objPlayerBullet, gml::kEventCollision, objWallSecondary, objPlayerBullet_Collision_Wall},
    {objPlayerBullet, gml::kEventCollision, objSwingDoorB, player_projectile_door_b},
    {objPlayerBullet, gml::kEventCollision, objSwingDoorA, player_projectile_door_a},
    {objPlayerBullet, gml::kEventCollision, objSolidObstacle, projectile_pane_break},
    {objPlayerBullet, gml::kEventCollision, objSolidObstacleAlt, projectile_long_pane_break},
    {objEnemyBullet, gml::kEventDraw, 0, objEnemyBullet_Draw},
    {objEnemyBullet, gml::kEventOther, gml::kOtherOutsideRoom, objEnemyBullet_OutsideRoom},
    {objEnemyBullet, gml::kEventCollision, objWall, objEnemyBullet_Collision_Wall},
    {objEnemyBullet, gml::kEventCollision, objWallSecondary, objEnemyBullet_Collision_Wall},
    {objEnemyBullet, gml::kEventCollision, objSwingDoorB, objEnemyBullet_Collision_Door},
    {objEnemyBullet, gml::kEventCollision, objSwingDoorA, objEnemyBullet_Collision_Door},
    {objEnemyBullet, gml::kEventCollision, objSolidObstacle, projectile_pane_break},
    {objEnemyBullet, gml::kEventCollision, objSolidObstacleAlt, projectile_long_pane_break},
    {objPlayerSecondaryShot, gml::kEventCreate, 0, objPlayerSecondaryShot_Create},
    {objPlayerSecondaryShot, gml::kEventStep, gml::kStepNormal, objPlayerSecondaryShot_Step},
    {objPlayerSecondaryShot, gml::kEventDraw, 0, objPlayerSecondaryShot_Draw},
    {objPlayerSecondaryShot, gml::kEventCollision, objWall, objPlayerSecondaryShot_Collision_objWall},
    {objPlayerSecondaryShot, gml::kEventCollision, objWallSecondary, objPlayerSecondaryShot_Collision_objWallSecondary},
    {objPlayerSecondaryShot, gml::kEventCollision, objSwingDoorB, player_projectile_door_b},
    {objPlayerSecondaryShot, gml::kEventCollision, objSwingDoorA, player_projectile_door_a},
    {objPlayerSecondaryShot, gml::kEventCollision, objSolidObstacle, projectile_pane_break},
    {objPlayerSecondaryShot, gml::kEventCollision, objSolidObstacleAlt, projectile_long_pane_break},
    // (end of the projectiles' block)
};

}  // namespace

// Only the name and the event rows are filled; the members after them are empty or take their
// defaults. The rows have static storage and stay valid after the call.
SubsystemTables weapons_registrations() { return {"weapons", kWeaponsEvents, {}}; }

}  // namespace qwv2
