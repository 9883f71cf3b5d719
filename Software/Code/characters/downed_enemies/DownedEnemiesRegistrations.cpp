// The knocked-down enemies' tables.
#include "Software/Code/base/Registration.h"
#include "Software/Code/characters/downed_enemies/DownedBodies.h"
#include "Software/Code/characters/downed_enemies/FootstepSpawner.h"
#include "Software/Code/characters/downed_enemies/KnockedDownBody.h"
#include "Software/Code/characters/downed_enemies/LookoutTakedown.h"
#include "Software/Code/characters/downed_enemies/PatrolLookout.h"
#include "Software/Code/characters/downed_enemies/ShootableFigures.h"
#include "Software/Code/characters/downed_enemies/WakingEnemy.h"
#include "Software/Code/kit/handlers/SharedPropHandlers.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// Each row ties an object and an event to a handler. The third column depends on the event: the
// alarm number, the kind of step or other event, or, for a collision, the object that is met. The
// two bodies share most handlers but need rows of their own, so a change to one body's events
// usually has to be made for both; only the variant has a wall row. For objEnemyDowned, the alarm
// row starts the get-up animation and the animation end row then finishes it. No object has two
// rows for the same event and third column.
constexpr EventEntry kDownedEvents[] = {
    {objEnemyDowned, gml::kEventCreate, 0, objEnemyDowned_Create},
    {objEnemyDowned, gml::kEventAlarm, 0, downed_body_alarm0},
    {objEnemyDowned, gml::kEventOther, gml::kOtherAnimationEnd, downed_body_animation_end},
    {objEnemyDownedVariant, gml::kEventCreate, 0, objEnemyDownedVariant_Create},
    {objEnemyDownedVariant, gml::kEventAlarm, 0, downed_body_alarm0},
    {objEnemyDownedVariant, gml::kEventOther, gml::kOtherAnimationEnd, downed_body_animation_end},
    {objEnemyDowned, gml::kEventStep, gml::kStepNormal, downed_body_step},
    {objEnemyDowned, gml::kEventDraw, 0, downed_body_draw},
    {objEnemyDowned, gml::kEventCollision, objPlayerBullet, downed_body_bullet_collision},
    {objEnemyDownedVariant, gml::kEventStep, gml::kStepNormal, downed_body_step},
    {objEnemyDownedVariant, gml::kEventDraw, 0, downed_body_draw},
    {objEnemyDownedVariant, gml::kEventCollision, objPlayerBullet, downed_body_bullet_collision},
    {objEnemyDownedVariant, gml::kEventCollision, objWall, downed_variant_wall_contact},
    {objWakingEnemy, gml::kEventCreate, 0, objWakingEnemy_Create},
    {objWakingEnemy, gml::kEventStep, gml::kStepNormal, objWakingEnemy_Step},
    {objWakingEnemy, gml::kEventCollision, objPlayerBullet, objWakingEnemy_BulletCollision},
    {objPatrolLookout, gml::kEventCreate, 0, objPatrolLookout_Create},
    {objPatrolLookout, gml::kEventOther, gml::kOtherRoomStart, objPatrolLookout_RoomStart},
    {objPatrolLookout, gml::kEventStep, gml::kStepNormal, objPatrolLookout_Step},
    {objPatrolLookout, gml::kEventOther, gml::kOtherAnimationEnd, objPatrolLookout_AnimationEnd},
    {objPatrolLookout, gml::kEventDraw, 0, objPatrolLookout_Draw},
    {objPatrolLookout, gml::kEventCollision, objWeaponParent, objPatrolLookout_MeetsWeapon},
    {objPatrolLookout, gml::kEventCollision, objPlayerBullet, objPatrolLookout_Shot},
    {objAlertFigure, gml::kEventAlarm, 0, objAlertFigure_Alarm0},
    {objAlertFigure, gml::kEventStep, gml::kStepNormal, objAlertFigure_Step},
    {objAlertFigure, gml::kEventDraw, 0, objAlertFigure_Draw},
    {objAlertFigure, gml::kEventCollision, objPlayerBullet, objAlertFigure_Shot},
    {objAlertFigure, gml::kEventCreate, 0, prop_pause_random_short},
    {objShootableSceneFigure, gml::kEventCollision, objPlayerBullet, objShootableSceneFigure_Shot},
    {objFootstepSpawner, gml::kEventStep, gml::kStepNormal, objFootstepSpawner_Step},
};

}  // namespace

// Hands the event rows over under the subsystem's name; fields of SubsystemTables not named here
// keep their defaults. The table is a constant with static storage, so a reference to it stays
// valid after this function returns. A handler missing from the table is not registered by this
// function, even if its header is included above.
SubsystemTables downed_enemies_registrations() { return {.name = "downed_enemies", .events = kDownedEvents}; }

}  // namespace qwv2
