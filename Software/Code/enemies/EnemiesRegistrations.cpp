// The enemy objects' tables.
#include "Software/Code/app/Registration.h"
#include "Software/Code/enemies/BulletSweep.h"
#include "Software/Code/enemies/BurningRemains.h"
#include "Software/Code/enemies/EnemyObjects.h"
#include "Software/Code/enemies/FatHits.h"
#include "Software/Code/enemies/ShotKills.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// Each row binds an object and event to a handler; the third field is the event's number, or for a
// collision the other object. Several rows share one handler, so a change to it reaches them all:
// both chasers use the same create and step, three fat kinds use the fast-fall bullet hit and
// three others the plain one. A kind with its own row for a pair uses that row instead of its
// parent's, which is why a new special case needs a row here and an ordinary kind needs none.
// objPoliceFat and objStationaryGunnerTrooper have two collision rows each, one for every
// projectile they answer themselves.
constexpr EventEntry kEnemyEvents[] = {
    {objEnemyChaserA, gml::kEventCreate, 0, objEnemyChaser_Create},
    {objEnemyChaserA, gml::kEventStep, gml::kStepNormal, objEnemyChaser_Step},
    {objEnemyChaserB, gml::kEventCreate, 0, objEnemyChaser_Create},
    {objEnemyChaserB, gml::kEventStep, gml::kStepNormal, objEnemyChaser_Step},
    {objEnemyCommonKind, gml::kEventCreate, 0, objEnemyCommonKind_Create},
    {objEnemyCommonKind, gml::kEventStep, gml::kStepNormal, objEnemyCommonKind_Step},
    // Hits by the player's projectiles: the parents' shared handlers (the
    // kinds take them from their parents), the kinds' own bullet hits, and
    // the remains a trooper set on fire leaves.
    {objEnemyParent, gml::kEventCollision, objPlayerBullet, enemy_hit_by_bullet},
    {objEnemyParent, gml::kEventCollision, objPlayerSecondaryShot, enemy_hit_by_secondary_shot},
    {objEnemyTrooperParent, gml::kEventCollision, objMouseGunShot, trooper_hit_by_mouse_gun_shot},
    {objPoliceFat, gml::kEventCollision, objMouseGunShot, trooper_hit_by_mouse_gun_shot},
    {objStationaryGunnerTrooper, gml::kEventCollision, objMouseGunShot, trooper_hit_by_mouse_gun_shot},
    {objGangFat, gml::kEventCollision, objPlayerBullet, fat_hit_by_bullet_fast_fall},
    {objTrooperFatAlt, gml::kEventCollision, objPlayerBullet, fat_hit_by_bullet_fast_fall},
    {objTrooperFat, gml::kEventCollision, objPlayerBullet, fat_hit_by_bullet_fast_fall},
    {objMafiaFat, gml::kEventCollision, objPlayerBullet, fat_hit_by_bullet},
    {objPoliceFat, gml::kEventCollision, objPlayerBullet, fat_hit_by_bullet},
    {objFatAlt, gml::kEventCollision, objPlayerBullet, fat_hit_by_bullet},
    {objFatOnPath, gml::kEventCollision, objPlayerBullet, fat_on_path_hit_by_bullet},
    {objStationaryGunner, gml::kEventCollision, objPlayerBullet, stationary_gunner_hit_by_bullet},
    {objStationaryGunnerTrooper, gml::kEventCollision, objPlayerBullet, stationary_gunner_hit_by_bullet},
    {objUnlistedGunIdleOverBody, gml::kEventCollision, objPlayerBullet, idle_over_body_hit_by_bullet},
    {objBurningTrooper, gml::kEventCreate, 0, burning_trooper_create},
    {objBurningTrooper, gml::kEventAlarm, 0, burning_trooper_alarm},
    {objBurningTrooper, gml::kEventStep, gml::kStepNormal, burning_trooper_step},
    {objBurningTrooper, gml::kEventDraw, 0, burning_trooper_draw},
    {objBurningBody, gml::kEventCreate, 0, burning_body_create},
    {objBurningBody, gml::kEventStep, gml::kStepNormal, burning_body_step},
    {objBurningBody, gml::kEventDraw, 0, burning_body_draw},
};

}  // namespace

// The one name here that other files can reach. The table has static storage, so it outlives the
// call and the returned tables may refer to it.
SubsystemTables enemies_registrations() { return {.name = "enemies", .events = kEnemyEvents}; }

}  // namespace qwv2
