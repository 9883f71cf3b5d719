// The enemy objects' tables.
#include "Software/Code/app/Registration.h"
#include "Software/Code/enemies/EnemyHitStandIns.h"
#include "Software/Code/enemies/EnemyObjects.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kEnemyEvents[] = {
    {objEnemyChaserA, gml::kEventCreate, 0, objEnemyChaser_Create},
    {objEnemyChaserA, gml::kEventStep, gml::kStepNormal, objEnemyChaser_Step},
    {objEnemyChaserB, gml::kEventCreate, 0, objEnemyChaser_Create},
    {objEnemyChaserB, gml::kEventStep, gml::kStepNormal, objEnemyChaser_Step},
    {objEnemyCommonKind, gml::kEventCreate, 0, objEnemyCommonKind_Create},
    {objEnemyCommonKind, gml::kEventStep, gml::kStepNormal, objEnemyCommonKind_Step},
    // Least forms of the enemy parent's hit handlers.
    {objEnemyParent, gml::kEventCollision, objPlayerBullet, objEnemyParent_Collision_objPlayerBullet},
    {objEnemyParent, gml::kEventCollision, objPlayerSecondaryShot, objEnemyParent_Collision_objPlayerSecondaryShot},
};

}  // namespace

SubsystemTables enemies_registrations() { return {.name = "enemies", .events = kEnemyEvents}; }

}  // namespace qwv2
