// The enemy objects' tables: the parent's shared events, then every kind's
// create, step, draw, animation end, alarm 0 and alarm 1 (which starts a
// paused idle animation again at an eighth of a frame a step), expanded from
// one row per kind.
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "Software/Code/base/Registration.h"
#include "Software/Code/characters/enemies/BulletSweep.h"
#include "Software/Code/characters/enemies/BulletproofChaser.h"
#include "Software/Code/characters/enemies/BulletproofHits.h"
#include "Software/Code/characters/enemies/BurningRemains.h"
#include "Software/Code/characters/enemies/DoorRunner.h"
#include "Software/Code/characters/enemies/EnemyCreation.h"
#include "Software/Code/characters/enemies/EnemyDrawing.h"
#include "Software/Code/characters/enemies/EnemyEndStep.h"
#include "Software/Code/characters/enemies/FatHits.h"
#include "Software/Code/characters/enemies/IdlePoseKinds.h"
#include "Software/Code/characters/enemies/FatOnPath.h"
#include "Software/Code/characters/enemies/EnemyShortSteps.h"
#include "Software/Code/characters/enemies/EnemyStandardStep.h"
#include "Software/Code/characters/enemies/PairSpawner.h"
#include "Software/Code/characters/enemies/ShotKills.h"
#include "Software/Code/characters/enemies/StationaryGunners.h"
#include "Software/Code/characters/enemies/StunAttacker.h"
#include "Software/Code/characters/enemies/UnarmedBrawler.h"
#include "Software/Code/kit/handlers/AnimationSpeedHandlers.h"
#include "Software/Code/kit/handlers/DirectionShadowDraw.h"
#include "Software/Code/kit/handlers/SharedPropHandlers.h"
#include "Software/Code/kit/paths/GridPaths.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// The shared handlers a kind names, by number (none: the kind has no
// handler of its own for that event).
enum Handler : uint8_t {
    // Must stay the first value: it is 0 and matches the null entry of kHandlers. The counting and
    // the lookup below both skip it, so the null pointer is never registered.
    none,
    // Named by the rows of the ordinary kinds. The last group of rows leaves it out, because those
    // kinds bring their own create or take one from a parent.
    kCreate,
    // The one handler that every row of the table names.
    kDraw,
    // Goes with the wandering, static and patrolling kinds, and with three of the fat ones.
    kIdleEnd,
    // Used by the other fat kinds, the bulletproof kinds and the fat kind on a path, in the same
    // column as kIdleEnd: a row names one or the other.
    kPlainEnd,
    // Belongs in the alarm 0 column. Leaving it out of a row means that alarm 0 does nothing of
    // the kind's own, even if its create arms the alarm.
    kWander,
    // Shared by the random and the static gun kinds; in this table they differ only in whether
    // alarm 0 makes them wander.
    kGun,
    kMelee,
    // Patrolling gun kinds have a step of their own and no alarm 0, while the patrolling melee
    // kinds share kMelee and do use the alarm.
    kPatrolGun,
    kFat,
    // Named by a single row, objTrooperFat; its twin objTrooperFatAlt runs the common fat step.
    kTrooperFat,
    // Covers the melee and static bulletproof kinds. The bulletproof chaser has a separate step
    // among the other events.
    kBulletproof,
    // As the last value, 12, it fixes the length kHandlers needs: thirteen entries with the null
    // one.
    kEighth,
};

// Indexed by the Handler values, so both lists must keep the same order: kGun is 6 and entry 6,
// counted from the null at 0, is enemy_gun_step. A new handler goes into both at the same place. A
// missing entry at the end stops the build once a row uses it, but two swapped entries compile and
// run the wrong handlers.
constexpr gml::EventHandler kHandlers[] = {
    nullptr,
    enemy_create,
    enemy_draw,
    enemy_animation_end_idle,
    enemy_animation_end_plain,
    enemy_alarm0_wander,
    enemy_gun_step,
    enemy_melee_step,
    enemy_patrol_gun_step,
    enemy_fat_step,
    enemy_trooper_fat_step,
    bulletproof_step,
    start_anim_eighth_speed,
};

// One row of the table: an object and its handler for each of six events, with none where it has
// no handler of its own.
struct KindEvents {
    catalogue::ObjectId object;
    // Rows are filled by position and all six columns have the same type, so two handlers in
    // swapped columns would compile without complaint. The order here is the one that events_of()
    // reads out.
    Handler create, step, draw, animationEnd, alarm0, alarm1;
};

// Rows hold the events that can be named by a shared handler; the rest of a kind's events stand in
// kOtherEvents. No event of a kind is in both: objStationaryGunner, for example, has its draw here
// and its create and step there. A new kind needs only a row, as the counts and the final array
// are worked out from the table.
constexpr KindEvents kKinds[] = {
    // RANDOM kinds and the melee PATROL kinds: they wander by alarm 0.
    {objGangMeleeRandom, kCreate, kMelee, kDraw, kIdleEnd, kWander, kEighth},
    {objGangGunRandom, kCreate, kGun, kDraw, kIdleEnd, kWander, kEighth},
    {objGangMeleePatrol, kCreate, kMelee, kDraw, kIdleEnd, kWander, kEighth},
    {objTrooperMeleeRandom, kCreate, kMelee, kDraw, kIdleEnd, kWander, kEighth},
    {objTrooperGunRandom, kCreate, kGun, kDraw, kIdleEnd, kWander, kEighth},
    {objMafiaMeleeRandom, kCreate, kMelee, kDraw, kIdleEnd, kWander, kEighth},
    {objMafiaGunRandom, kCreate, kGun, kDraw, kIdleEnd, kWander, kEighth},
    {objMafiaMeleePatrol, kCreate, kMelee, kDraw, kIdleEnd, kWander, kEighth},
    {objPoliceMeleeRandom, kCreate, kMelee, kDraw, kIdleEnd, kWander, kEighth},
    {objPoliceGunRandom, kCreate, kGun, kDraw, kIdleEnd, kWander, kEighth},
    {objPoliceMeleePatrol, kCreate, kMelee, kDraw, kIdleEnd, kWander, kEighth},
    {objCartelMeleeRandom, kCreate, kMelee, kDraw, kIdleEnd, kWander, kEighth},
    {objCartelMeleePatrol, kCreate, kMelee, kDraw, kIdleEnd, kWander, kEighth},
    {objCartelGunRandom, kCreate, kGun, kDraw, kIdleEnd, kWander, kEighth},
    {objGuardMeleeRandom, kCreate, kMelee, kDraw, kIdleEnd, kWander, kEighth},
    {objGuardMeleePatrol, kCreate, kMelee, kDraw, kIdleEnd, kWander, kEighth},
    {objGuardGunRandom, kCreate, kGun, kDraw, kIdleEnd, kWander, kEighth},
    {objUnlistedMeleeRandom, kCreate, kMelee, kDraw, kIdleEnd, kWander, kEighth},
    {objUnlistedMeleePatrol, kCreate, kMelee, kDraw, kIdleEnd, kWander, kEighth},
    {objUnlistedGunRandom, kCreate, kGun, kDraw, kIdleEnd, kWander, kEighth},
    {objSoloMeleeRandom, kCreate, kMelee, kDraw, kIdleEnd, kWander, kEighth},
    // Created like its twin (alarm 0 armed) but without the wander.
    {objUnlistedMeleeRandomTwin, kCreate, kMelee, kDraw, kIdleEnd, none, kEighth},
    // STATIC kinds.
    {objGangGunStatic, kCreate, kGun, kDraw, kIdleEnd, none, kEighth},
    {objTrooperGunStatic, kCreate, kGun, kDraw, kIdleEnd, none, kEighth},
    {objMafiaGunStatic, kCreate, kGun, kDraw, kIdleEnd, none, kEighth},
    {objPoliceGunStatic, kCreate, kGun, kDraw, kIdleEnd, none, kEighth},
    {objCartelGunStatic, kCreate, kGun, kDraw, kIdleEnd, none, kEighth},
    {objGuardGunStatic, kCreate, kGun, kDraw, kIdleEnd, none, kEighth},
    {objUnlistedGunStatic, kCreate, kGun, kDraw, kIdleEnd, none, kEighth},
    // PATROL gun kinds.
    {objGangGunPatrol, kCreate, kPatrolGun, kDraw, kIdleEnd, none, kEighth},
    {objTrooperGunPatrol, kCreate, kPatrolGun, kDraw, kIdleEnd, none, kEighth},
    {objMafiaGunPatrol, kCreate, kPatrolGun, kDraw, kIdleEnd, none, kEighth},
    {objPoliceGunPatrol, kCreate, kPatrolGun, kDraw, kIdleEnd, none, kEighth},
    {objCartelGunPatrol, kCreate, kPatrolGun, kDraw, kIdleEnd, none, kEighth},
    {objGuardGunPatrol, kCreate, kPatrolGun, kDraw, kIdleEnd, none, kEighth},
    {objUnlistedGunPatrol, kCreate, kPatrolGun, kDraw, kIdleEnd, none, kEighth},
    // Fat kinds.
    {objTrooperFatAlt, kCreate, kFat, kDraw, kIdleEnd, none, kEighth},
    {objTrooperFat, kCreate, kTrooperFat, kDraw, kIdleEnd, none, kEighth},
    {objPoliceFat, kCreate, kFat, kDraw, kIdleEnd, none, kEighth},
    {objGangFat, kCreate, kFat, kDraw, kPlainEnd, none, kEighth},
    {objMafiaFat, kCreate, kFat, kDraw, kPlainEnd, none, kEighth},
    {objFatAlt, kCreate, kFat, kDraw, kPlainEnd, none, kEighth},
    // Bulletproof kinds.
    {objBulletproofMelee, kCreate, kBulletproof, kDraw, kPlainEnd, none, kEighth},
    {objBulletproofMeleeAlt, kCreate, kBulletproof, kDraw, kPlainEnd, none, kEighth},
    {objBulletproofStatic, kCreate, kBulletproof, kDraw, kPlainEnd, none, kEighth},
    // Kinds whose other events are their own: the shared draw only (and the
    // plain animation end of the fat kind on a path).
    {objDoorRunner, none, none, kDraw, none, none, none},
    {objUnarmedBrawler, none, none, kDraw, none, none, none},
    {objStunAttacker, none, none, kDraw, none, none, none},
    {objPosedEnemy, none, none, kDraw, none, none, none},
    {objStationaryGunnerTrooper, none, none, kDraw, none, none, none},
    {objStationaryGunner, none, none, kDraw, none, none, none},
    {objFatOnPath, none, none, kDraw, kPlainEnd, none, none},
    {objBulletproofChaser, none, none, kDraw, none, none, none},
};

// Events outside the kind table.
constexpr EventEntry kOtherEvents[] = {
    // The parent's end step, which every kind below it inherits.
    {objEnemyParent, gml::kEventStep, gml::kStepEnd, enemy_end_step},
    // The path each kind makes at its create goes with it, or with its
    // room: the kinds take these from the parent too.
    {objEnemyParent, gml::kEventDestroy, 0, own_path_free},
    {objEnemyParent, gml::kEventOther, gml::kOtherRoomEnd, own_path_room_end},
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
    // The idle pose kinds (the end step and the projectile hits are their
    // parents'), the stationary gunners, the bulletproof kinds' contacts and
    // the bulletproof chaser.
    {objGangMeleeIdle, gml::kEventCreate, 0, idle_pose_create},
    {objGangMeleeIdle, gml::kEventStep, gml::kStepNormal, idle_pose_step},
    {objGangGunIdleCarrier, gml::kEventCreate, 0, idle_pose_create},
    {objGangGunIdleCarrier, gml::kEventStep, gml::kStepNormal, idle_pose_step},
    {objGangMeleeIdlePausing, gml::kEventCreate, 0, idle_pose_create},
    {objGangMeleeIdlePausing, gml::kEventStep, gml::kStepNormal, idle_pose_step},
    {objGangMeleeIdlePausing, gml::kEventAlarm, 0, idle_pose_alarm0},
    {objGangMeleeIdlePausing, gml::kEventOther, gml::kOtherAnimationEnd, idle_pose_animation_end},
    {objCartelMeleeIdle, gml::kEventCreate, 0, idle_pose_create},
    {objCartelMeleeIdle, gml::kEventStep, gml::kStepNormal, idle_pose_step},
    {objGangGunIdleSmoker, gml::kEventCreate, 0, idle_pose_create},
    {objGangGunIdleSmoker, gml::kEventStep, gml::kStepNormal, idle_pose_step},
    {objGangGunIdleSmoker, gml::kEventOther, gml::kOtherAnimationEnd, idle_pose_animation_end},
    {objMafiaGunIdle, gml::kEventCreate, 0, idle_pose_create},
    {objMafiaGunIdle, gml::kEventStep, gml::kStepNormal, idle_pose_step},
    {objMafiaGunIdle, gml::kEventAlarm, 0, idle_pose_alarm0},
    {objMafiaGunIdle, gml::kEventOther, gml::kOtherAnimationEnd, idle_pose_animation_end},
    {objTrooperGunIdleSmoker, gml::kEventCreate, 0, idle_pose_create},
    {objTrooperGunIdleSmoker, gml::kEventStep, gml::kStepNormal, idle_pose_step},
    {objTrooperGunIdleSmoker, gml::kEventAlarm, 0, animate_015},
    {objTrooperGunIdleSmoker, gml::kEventOther, gml::kOtherAnimationEnd, idle_pose_animation_end},
    {objTrooperGunIdle, gml::kEventCreate, 0, idle_pose_create},
    {objTrooperGunIdle, gml::kEventStep, gml::kStepNormal, idle_pose_step},
    {objTrooperGunIdle, gml::kEventAlarm, 0, animate_015},
    {objTrooperGunIdle, gml::kEventOther, gml::kOtherAnimationEnd, idle_pose_animation_end},
    {objUnlistedGunIdleOverBody, gml::kEventCreate, 0, idle_pose_create},
    {objUnlistedGunIdleOverBody, gml::kEventStep, gml::kStepNormal, idle_pose_step},
    {objGuardMeleeIdle, gml::kEventCreate, 0, idle_pose_create},
    {objGuardMeleeIdle, gml::kEventStep, gml::kStepNormal, idle_pose_step},
    {objIdleSmokerProp, gml::kEventOther, gml::kOtherAnimationEnd, idle_pose_animation_end},
    {objIdleSmokerProp, gml::kEventDraw, 0, shadow_by_direction_draw},
    // The idle pose kinds and the bystander are drawn with their shadow turned
    // by their direction of motion; the smoker's pause ends at alarm 0 in the
    // props' slow animation.
    {objBystander, gml::kEventDraw, 0, shadow_by_direction_draw},
    {objGangMeleeIdle, gml::kEventDraw, 0, shadow_by_direction_draw},
    {objGangMeleeIdlePausing, gml::kEventDraw, 0, shadow_by_direction_draw},
    {objGangGunIdleSmoker, gml::kEventDraw, 0, shadow_by_direction_draw},
    {objTrooperGunIdleSmoker, gml::kEventDraw, 0, shadow_by_direction_draw},
    {objTrooperGunIdle, gml::kEventDraw, 0, shadow_by_direction_draw},
    {objMafiaGunIdle, gml::kEventDraw, 0, shadow_by_direction_draw},
    {objGangGunIdleCarrier, gml::kEventDraw, 0, shadow_by_direction_draw},
    {objCartelMeleeIdle, gml::kEventDraw, 0, shadow_by_direction_draw},
    {objGangGunIdleSmoker, gml::kEventAlarm, 0, prop_slow_animation},
    {objStationaryGunner, gml::kEventCreate, 0, stationary_gunner_create},
    {objStationaryGunner, gml::kEventStep, gml::kStepNormal, stationary_gunner_step},
    {objStationaryGunnerTrooper, gml::kEventCreate, 0, stationary_gunner_create},
    {objStationaryGunnerTrooper, gml::kEventStep, gml::kStepNormal, stationary_gunner_step},
    {objBulletproofMelee, gml::kEventCollision, objWeaponParent, bulletproof_hit_by_weapon},
    {objBulletproofMelee, gml::kEventCollision, objPlayerBullet, bulletproof_hit_by_bullet},
    {objBulletproofMeleeAlt, gml::kEventCollision, objWeaponParent, bulletproof_hit_by_weapon},
    {objBulletproofMeleeAlt, gml::kEventCollision, objPlayerBullet, bulletproof_hit_by_bullet},
    {objBulletproofStatic, gml::kEventCollision, objWeaponParent, bulletproof_hit_by_weapon},
    {objBulletproofStatic, gml::kEventCollision, objPlayerBullet, bulletproof_hit_by_bullet},
    {objBulletproofStatic, gml::kEventCollision, objMouseGunShot, bulletproof_hit_by_bullet},
    {objBulletproofChaser, gml::kEventCreate, 0, chaser_create},
    {objBulletproofChaser, gml::kEventStep, gml::kStepNormal, chaser_step},
    {objBulletproofChaser, gml::kEventCollision, objPlayerParent, chaser_touch_player},
    {objBulletproofChaser, gml::kEventCollision, objWeaponParent, bulletproof_hit_by_weapon},
    {objBulletproofChaser, gml::kEventCollision, objPlayerBullet, bulletproof_hit_by_bullet},
    {objBurningTrooper, gml::kEventCreate, 0, burning_trooper_create},
    {objBurningTrooper, gml::kEventAlarm, 0, burning_trooper_alarm},
    {objBurningTrooper, gml::kEventStep, gml::kStepNormal, burning_trooper_step},
    {objBurningTrooper, gml::kEventDraw, 0, burning_trooper_draw},
    {objBurningBody, gml::kEventCreate, 0, burning_body_create},
    {objBurningBody, gml::kEventStep, gml::kStepNormal, burning_body_step},
    {objBurningBody, gml::kEventDraw, 0, burning_body_draw},
    // The bursting fat kind, the unarmed figures and the pair they come in.
    {objFatOnPath, gml::kEventCreate, 0, fat_on_path_create},
    {objFatOnPath, gml::kEventStep, gml::kStepNormal, fat_on_path_step},
    {objDoorRunner, gml::kEventCreate, 0, door_runner_create},
    {objDoorRunner, gml::kEventStep, gml::kStepNormal, door_runner_step},
    {objPosedEnemy, gml::kEventCreate, 0, door_runner_create},
    {objPosedEnemy, gml::kEventOther, gml::kOtherAnimationEnd, posed_enemy_animation_end},
    {objDoorKnockTarget, gml::kEventCreate, 0, door_knock_target_create},
    {objDoorKnockTarget, gml::kEventCollision, objSwingDoorB, door_knock_target_door_hit},
    {objUnarmedBrawler, gml::kEventCreate, 0, brawler_create},
    {objUnarmedBrawler, gml::kEventStep, gml::kStepNormal, brawler_step_gate},
    {objUnarmedBrawler, gml::kEventOther, gml::kOtherAnimationEnd, brawler_animation_end},
    {objStunAttacker, gml::kEventCreate, 0, stun_attacker_create},
    {objStunAttacker, gml::kEventStep, gml::kStepNormal, stun_attacker_step},
    {objStunAttacker, gml::kEventOther, gml::kOtherAnimationEnd, stun_attacker_animation_end},
    {objPairSpawner, gml::kEventCreate, 0, pair_spawner_create},
    {objPairSpawner, gml::kEventStep, gml::kStepNormal, pair_spawner_step},
    {objPairSpawner, gml::kEventOther, gml::kOtherAnimationEnd, pair_spawner_animation_end},
    {objBystander, gml::kEventCreate, 0, bystander_create},
    {objBystander, gml::kEventStep, gml::kStepNormal, bystander_step},
    {objBystander, gml::kEventCollision, objPlayerBullet, bystander_shot},
};

// The events of a row, in table order: (type, subtype, handler).
struct KindEvent {
    // Together with the subtype this says which event the handler answers; both use the engine's
    // own event constants.
    int32_t type;
    // Tells events of one type apart: the phase for a step, the number for an alarm, the kind of
    // event for "other". Create and draw use 0.
    int32_t subtype;
    // Still the number and not the function, so that an empty slot can be recognised before
    // kHandlers is consulted.
    Handler handler;
};

// Turns the columns of a row into events. It returns six for every row, empty ones included, so
// that the counting and the lookup can walk the same list and agree on what to skip.
consteval std::array<KindEvent, 6> events_of(const KindEvents& kind)
{
    // This is where a column gets its meaning. Both alarms share one type and differ only in the
    // subtype, 0 for the wander and 1 for restarting a paused animation. A seventh column would
    // need a field in KindEvents, an entry here and a larger array size.
    return {{{gml::kEventCreate, 0, kind.create},
             {gml::kEventStep, gml::kStepNormal, kind.step},
             {gml::kEventDraw, 0, kind.draw},
             {gml::kEventOther, gml::kOtherAnimationEnd, kind.animationEnd},
             {gml::kEventAlarm, 0, kind.alarm0},
             {gml::kEventAlarm, 1, kind.alarm1}}};
}

// Counts the filled slots of the table at compile time, because the final array's size has to be
// known before it can be filled. It must skip exactly what kind_event() skips, or the last indices
// would find no event or some events would be left out.
consteval size_t kind_event_count()
{
    // A wandering kind adds six, a static gun kind five because its alarm 0 is empty, and
    // objDoorRunner one, its draw.
    size_t n = 0;
    for (const KindEvents& kind : kKinds)
        for (const KindEvent& event : events_of(kind)) n += event.handler != none ? 1 : 0;
    return n;
}

// The n-th registered event of the kind table.
consteval EventEntry kind_event(size_t n)
{
    // Walks rows from the top and, inside each, the events in the order given by events_of().
    // Index 0 is therefore the create of objGangMeleeRandom, index 5 its alarm 1, and index 6 the
    // create of objGangGunRandom.
    for (const KindEvents& kind : kKinds) {
        // The search starts again from the first row for each index. That costs nothing while the
        // game runs, since it all happens in the compiler.
        for (const KindEvent& event : events_of(kind)) {
            // Skipped before n is lowered, so that n counts filled slots only. In the row of
            // objUnlistedMeleeRandomTwin the alarm 0 slot is passed over, and the index after its
            // animation end gives its alarm 1.
            if (event.handler == none) continue;
            // Compares first and lowers afterwards: with n at 2 the first two filled slots bring
            // it to 0 and the third is returned. The handler number becomes a function here.
            if (n-- == 0) return {kind.object, event.type, event.subtype, kHandlers[event.handler]};
        }
    }
    // Not reached for an index below kind_event_count(). It gives the function a value to return
    // on every path; a larger index would quietly repeat the first of the other events.
    return kOtherEvents[0];
}

// Joins both sources into one array. M runs over the indices of kOtherEvents and N over the filled
// slots of the kind table. The two arguments carry no values and have no names, as only their
// types are used, to deduce the packs.
template <size_t... M, size_t... N>
consteval std::array<EventEntry, sizeof...(M) + sizeof...(N)> enemy_events(std::index_sequence<M...>,
                                                                           std::index_sequence<N...>)
{
    // The other events come first in their written order, then the kinds' events row by row. Each
    // index expands to one element, so the result has no gaps and no empty entries.
    return {{kOtherEvents[M]..., kind_event(N)...}};
}

// Both lengths are taken from the tables themselves, so an added row or entry is picked up without
// changing a number here. The array is built by the compiler and, standing at namespace scope,
// lasts as long as the program.
constexpr auto kEnemyEvents =
    enemy_events(std::make_index_sequence<std::size(kOtherEvents)>(), std::make_index_sequence<kind_event_count()>());

}  // namespace

// Hands over the finished array under the subsystem's name. Fields of SubsystemTables not named
// here keep their default values.
SubsystemTables enemies_registrations() { return {.name = "enemies", .events = kEnemyEvents}; }

}  // namespace qwv2
