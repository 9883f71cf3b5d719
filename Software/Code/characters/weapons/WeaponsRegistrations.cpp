// The tables of characters/weapons/: the projectiles, then the weapon pickups
// and the thrown object.
#include "Software/Code/base/Registration.h"
#include "Software/Code/characters/weapons/EnemyBullet.h"
#include "Software/Code/kit/handlers/PaneBreak.h"
#include "Software/Code/characters/weapons/PlayerBullet.h"
#include "Software/Code/characters/weapons/SecondaryShot.h"
#include "Software/Code/characters/weapons/ThrownWeapon.h"
#include "Software/Code/characters/weapons/WeaponEnemyHit.h"
#include "Software/Code/kit/handlers/TumblingPieces.h"
#include "Software/Code/kit/handlers/WeaponPickups.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// Each row gives an object, an event type, a subtype and the handler to run; for a collision the
// subtype is the object being met. A row for a kind takes the place of its parent's row for the
// same event, which is how the blades get blade_enemy_hit instead of weapon_enemy_hit. In
// weapon_create the first argument marks the still sprite and the second is the number of rounds:
// the double barrel is <true, 2>, the shotgun <false, 6>, and the bat, with no rounds, <false, 0>.
// A new kind needs its own create row here, next to the events it shares through the parent.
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
    {objPlayerSecondaryShot, gml::kEventCollision, objWall, objPlayerSecondaryShot_Collision_objWall},
    {objPlayerSecondaryShot, gml::kEventCollision, objWallSecondary, objPlayerSecondaryShot_Collision_objWallSecondary},
    {objPlayerSecondaryShot, gml::kEventCollision, objSwingDoorB, player_projectile_door_b},
    {objPlayerSecondaryShot, gml::kEventCollision, objSwingDoorA, player_projectile_door_a},
    {objPlayerSecondaryShot, gml::kEventCollision, objSolidObstacle, projectile_pane_break},
    {objPlayerSecondaryShot, gml::kEventCollision, objSolidObstacleAlt, projectile_long_pane_break},
    // (end of the projectiles' block)
    // Weapon pickups: the parent's events serve every kind.
    {objWeaponParent, gml::kEventStep, gml::kStepNormal, weapon_step},
    {objWeaponParent, gml::kEventDraw, 0, weapon_draw},
    {objWeaponParent, gml::kEventCollision, objWall, weapon_wall_bounce_all},
    {objWeaponParent, gml::kEventCollision, objSwingDoorB, weapon_wall_bounce_all},
    {objWeaponParent, gml::kEventCollision, objExitVehicle, weapon_wall_bounce_all},
    {objWeaponParent, gml::kEventCollision, objWallSecondary, weapon_wall_bounce_solid},
    {objWeaponParent, gml::kEventCollision, objSolidObstacle, weapon_pane_contact},
    {objWeaponParent, gml::kEventCollision, objEnemyParent, weapon_enemy_hit},
    // The kinds' creates: the default, then the kinds with rounds or a
    // still sprite.
    {objWeaponBat, gml::kEventCreate, 0, weapon_create<false, 0>},
    {objWeaponKnife, gml::kEventCreate, 0, weapon_create<false, 0>},
    {objWeaponChain, gml::kEventCreate, 0, weapon_create<false, 0>},
    {objWeaponBlade, gml::kEventCreate, 0, weapon_create<false, 0>},
    {objWeaponPipe, gml::kEventCreate, 0, weapon_create<false, 0>},
    {objWeaponMachete, gml::kEventCreate, 0, weapon_create<false, 0>},
    {objWeaponClub, gml::kEventCreate, 0, weapon_create<false, 0>},
    {objWeaponBottle, gml::kEventCreate, 0, weapon_create<false, 0>},
    {objWeaponStick, gml::kEventCreate, 0, weapon_create<false, 0>},
    {objWeaponShard, gml::kEventCreate, 0, weapon_create<false, 0>},
    {objWeaponSkateboard, gml::kEventCreate, 0, weapon_create<false, 0>},
    {objWeaponSword, gml::kEventCreate, 0, weapon_create<false, 0>},
    {objWeaponAxe, gml::kEventCreate, 0, weapon_create<false, 0>},
    {objWeaponBrush, gml::kEventCreate, 0, weapon_create<false, 0>},
    {objThrownWeapon, gml::kEventCreate, 0, weapon_create<false, 0>},
    {objWeaponSpareBlade, gml::kEventCreate, 0, weapon_create<false, 0>},
    {objWeaponBottleB, gml::kEventCreate, 0, weapon_create<false, 0>},
    {objWeaponHammer, gml::kEventCreate, 0, weapon_create<true, 0>},
    {objWeaponChainsaw, gml::kEventCreate, 0, weapon_create<true, 0>},
    {objWeaponDoubleBarrel, gml::kEventCreate, 0, weapon_create<true, 2>},
    {objWeaponShotgun, gml::kEventCreate, 0, weapon_create<false, 6>},
    {objWeaponTaser, gml::kEventCreate, 0, weapon_create<false, 6>},
    {objWeaponSubmachineGun, gml::kEventCreate, 0, weapon_create<false, 30>},
    {objWeaponAssaultRifle, gml::kEventCreate, 0, weapon_create<false, 30>},
    {objWeaponPistol, gml::kEventCreate, 0, weapon_create<false, 15>},
    {objWeaponNailGun, gml::kEventCreate, 0, weapon_create<false, 20>},
    {objWeaponM16, gml::kEventCreate, 0, weapon_create<false, 20>},
    {objWeaponBigMachineGun, gml::kEventCreate, 0, weapon_create<false, 40>},
    {objWeaponFlamethrower, gml::kEventCreate, 0, weapon_create<false, 1000>},
    {objWeaponSniperRifle, gml::kEventCreate, 0, weapon_create<false, 12>},
    {objWeaponSilencer, gml::kEventCreate, 0, weapon_create<false, 12>},
    {objWeaponMp5, gml::kEventCreate, 0, weapon_create<false, 32>},
    {objWeaponCarbine, gml::kEventCreate, 0, weapon_create<true, 20>},
    {objWeaponBigPipe, gml::kEventCreate, 0, weapon_create<true, 20>},
    {objWeaponMachinePistol, gml::kEventCreate, 0, weapon_create<true, 32>},
    {objWeaponMagnum, gml::kEventCreate, 0, weapon_create<true, 6>},
    // The blades and the thrown object meet enemies (and, the thrown
    // object, walls and doors) in their own handlers.
    {objWeaponKnife, gml::kEventCollision, objEnemyParent, blade_enemy_hit},
    {objWeaponBlade, gml::kEventCollision, objEnemyParent, blade_enemy_hit},
    {objWeaponSpareBlade, gml::kEventCollision, objEnemyParent, blade_enemy_hit},
    {objThrownWeapon, gml::kEventCollision, objWall, thrown_weapon_wall_break},
    {objThrownWeapon, gml::kEventCollision, objSwingDoorB, thrown_weapon_wall_break},
    {objThrownWeapon, gml::kEventCollision, objWallSecondary, thrown_weapon_wall_break},
    {objThrownWeapon, gml::kEventCollision, objEnemyParent, thrown_weapon_enemy_kill},
    // (end of the weapon pickups' block)
    {objTumblingWeapon, gml::kEventStep, gml::kStepNormal, tumbling_piece_step},
};

}  // namespace

// Hands over the events under the name "weapons" and leaves the next table empty. The secondary
// shot's draw event is not among them: weapons_shared_users_registrations supplies it, and that
// pair must be registered only once.
SubsystemTables weapons_registrations() { return {"weapons", kWeaponsEvents, {}}; }

}  // namespace qwv2
