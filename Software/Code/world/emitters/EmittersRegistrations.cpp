// The emitters' tables: the gore burst and the gore pieces' step, the pieces
// that tumble while they slide (the flung item, the spinning piece, the tossed
// guns and the big pipe), the triple-glow lamp, the spark burst prop, the short
// effects (embers, shot glow, spark streaks, smoke, fire and growing puffs),
// the glint and spark emitters, the swaying rosettes, the click-burst puff, the
// point seeker, the aqua glows, the scroll-drift puff and the flock spawners.
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/DriftingPuffs.h"
#include "Software/Code/kit/handlers/GlowProps.h"
#include "Software/Code/kit/handlers/ImpactEffects.h"
#include "Software/Code/kit/handlers/SelfDraw.h"
#include "Software/Code/kit/handlers/ShimmerProps.h"
#include "Software/Code/kit/handlers/SpawningStubs.h"
#include "Software/Code/kit/handlers/WeaponPickups.h"
#include "Software/Code/world/emitters/AquaGlowPulse.h"
#include "Software/Code/world/emitters/ClickBurstPuff.h"
#include "Software/Code/world/emitters/EmberSpark.h"
#include "Software/Code/world/emitters/FirePuffs.h"
#include "Software/Code/world/emitters/FlockSpawners.h"
#include "Software/Code/world/emitters/GlintEmitters.h"
#include "Software/Code/world/emitters/GoreBurst.h"
#include "Software/Code/world/emitters/GrowingPuffs.h"
#include "Software/Code/world/emitters/PointSeeker.h"
#include "Software/Code/world/emitters/ScrollDriftPuff.h"
#include "Software/Code/world/emitters/ShotGlowLayer.h"
#include "Software/Code/world/emitters/ShotSmoke.h"
#include "Software/Code/world/emitters/SparkBurstProp.h"
#include "Software/Code/world/emitters/SparkEmitter.h"
#include "Software/Code/world/emitters/SparkStreaks.h"
#include "Software/Code/world/emitters/SwayingRosettes.h"
#include "Software/Code/world/emitters/TripleGlowLamp.h"
#include "Software/Code/kit/handlers/TumblingPieces.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kEvents[] = {
    // The lamp with three flickering glows (its create is the static props'
    // shared one).
    {objTripleGlowLamp, gml::kEventDraw, 0, triple_glow_lamp_draw},
    {objGoreBurst, gml::kEventCreate, 0, gore_splat_create},
    {objGoreBurst, gml::kEventDraw, 0, gore_splat_draw},
    // The gore pieces' shared step.
    // The flung item: it spins while it slides, as the weapons' big pipe.
    {objFlungItem, gml::kEventStep, gml::kStepNormal, tumbling_piece_step},
    // The piece a dying character loses spins the same way.
    {objSpinningPiece, gml::kEventCreate, 0, flung_piece_create},
    {objSpinningPiece, gml::kEventStep, gml::kStepNormal, flung_piece_step},
    {objFlungFragment, gml::kEventCreate, 0, flung_piece_create},
    {objFlungFragment, gml::kEventStep, gml::kStepNormal, flung_piece_step},
    {objTumblingPieceD, gml::kEventStep, gml::kStepNormal, tumbling_piece_step},
    {objTumblingPieceE, gml::kEventStep, gml::kStepNormal, tumbling_piece_step},
    // The tossed guns and the big pipe turn the same way; the first-side
    // gun bounces off walls as a weapon does.
    {objTumblingPieceB, gml::kEventCreate, 0, tumbling_piece_create},
    {objTumblingPieceB, gml::kEventStep, gml::kStepNormal, tumbling_piece_step},
    {objTumblingPieceB, gml::kEventCollision, objWall, weapon_wall_bounce_all},
    {objTumblingPieceB, gml::kEventCollision, objSwingDoorB, weapon_wall_bounce_all},
    {objTumblingPieceB, gml::kEventCollision, objWallSecondary, weapon_wall_bounce_solid},
    {objTumblingPieceB, gml::kEventDraw, 0, draw_self_handler},
    // The spark burst prop (its draw is the decor's deep-shadow draw).
    {objSparkBurstProp, gml::kEventCreate, 0, spark_burst_create},
    {objSparkBurstProp, gml::kEventAlarm, 0, spark_burst_alarm},
    {objSparkBurstProp, gml::kEventStep, gml::kStepNormal, spark_burst_step},
    // The ember spark keeps its own clock; the shot glow layer draws it with
    // the mouse-gun shots and their chips.
    {objEmberSpark, gml::kEventCreate, 0, ember_spark_create},
    {objEmberSpark, gml::kEventStep, gml::kStepNormal, ember_spark_step},
    {objEmberSpark, gml::kEventDraw, 0, draw_nothing},
    {objShotGlowLayer, gml::kEventDraw, 0, shot_glow_layer_draw},
    // The hot spark streaks, the electric one and the device's arc flash
    // (its animation end is the shared destroy-self).
    {objSparkStreak, gml::kEventCreate, 0, spark_streak_create},
    {objSparkStreak, gml::kEventStep, gml::kStepNormal, spark_streak_step},
    {objSparkStreak, gml::kEventDraw, 0, spark_streak_draw},
    {objBlueSparkStreak, gml::kEventCreate, 0, blue_spark_streak_create},
    {objBlueSparkStreak, gml::kEventStep, gml::kStepNormal, spark_streak_step},
    {objBlueSparkStreak, gml::kEventDraw, 0, blue_spark_streak_draw},
    {objSparkFlash, gml::kEventCreate, 0, spark_flash_create},
    {objSparkFlash, gml::kEventDraw, 0, spark_flash_draw},
    // The shot's smoke puffs and the embers they turn into and shed.
    {objShotSmoke, gml::kEventCreate, 0, shot_smoke_create},
    {objShotSmoke, gml::kEventStep, gml::kStepNormal, shot_smoke_step},
    {objShotEmber, gml::kEventCreate, 0, shot_ember_create},
    {objShotEmber, gml::kEventStep, gml::kStepNormal, shot_ember_step},
    // The flame and smoke puffs played by hand over their earlier frames
    // (the smoke puff's step is the drifting puffs').
    {objFlamePuff, gml::kEventCreate, 0, flame_puff_create},
    {objFlamePuff, gml::kEventStep, gml::kStepNormal, flame_puff_step},
    {objFlamePuff, gml::kEventDraw, 0, flame_puff_draw},
    {objImpactPuff, gml::kEventCreate, 0, smoke_puff_create},
    {objImpactPuff, gml::kEventDraw, 0, smoke_puff_draw},
    {objImpactPuff, gml::kEventOther, gml::kOtherAnimationEnd, smoke_puff_animation_end},
    {objImpactPuff, gml::kEventStep, gml::kStepNormal, puff_step},
    // The puffs that grow and end at random.
    {objRedBurstPuff, gml::kEventCreate, 0, red_burst_puff_create},
    {objRedBurstPuff, gml::kEventStep, gml::kStepNormal, red_burst_puff_step},
    {objDriftPuff, gml::kEventCreate, 0, drift_puff_create},
    {objDriftPuff, gml::kEventStep, gml::kStepNormal, drift_puff_step},
    // The glint emitters (the triple glow's create is the decor's shared
    // phase create).
    {objTriplePulseGlow, gml::kEventStep, gml::kStepNormal, triple_pulse_glow_step},
    {objTriplePulseGlow, gml::kEventDraw, 0, triple_pulse_glow_draw},
    {objTriplePulseGlow, gml::kEventCreate, 0, phase_light_create},
    {objGlintArea, gml::kEventStep, gml::kStepNormal, glint_area_step},
    {objGlintSpot, gml::kEventStep, gml::kStepNormal, glint_spot_step},
    // The periodic spark emitter (its draw is the shared shadowed draw).
    {objSparkEmitter, gml::kEventCreate, 0, spark_emitter_create},
    {objSparkEmitter, gml::kEventAlarm, 0, spark_emitter_alarm},
    {objSparkEmitter, gml::kEventStep, gml::kStepNormal, spark_emitter_step},
    // The swaying rosettes (their step is the decor's visibility step).
    {objRosetteAqua, gml::kEventCreate, 0, rosette_create},
    {objRosetteAqua, gml::kEventDraw, 0, rosette_draw},
    {objRosetteAqua, gml::kEventStep, gml::kStepNormal, in_view_margin_step},
    {objRosetteOrange, gml::kEventCreate, 0, rosette_create},
    {objRosetteOrange, gml::kEventDraw, 0, rosette_draw},
    {objRosetteOrange, gml::kEventStep, gml::kStepNormal, in_view_margin_step},
    {objRosetteViolet, gml::kEventCreate, 0, rosette_create},
    {objRosetteViolet, gml::kEventDraw, 0, rosette_draw},
    {objRosetteViolet, gml::kEventStep, gml::kStepNormal, in_view_margin_step},
    {objRosetteVioletAlt, gml::kEventCreate, 0, rosette_create},
    {objRosetteVioletAlt, gml::kEventDraw, 0, rosette_draw},
    {objRosetteVioletAlt, gml::kEventStep, gml::kStepNormal, in_view_margin_step},
    // The churning click-burst puff.
    {objClickBurstPuff, gml::kEventCreate, 0, click_burst_puff_create},
    {objClickBurstPuff, gml::kEventStep, gml::kStepNormal, click_burst_puff_step},
    {objClickBurstPuff, gml::kEventDraw, 0, click_burst_puff_draw},
    // The point seeker and its flickering trail.
    {objPointSeeker, gml::kEventCreate, 0, point_seeker_create},
    {objPointSeeker, gml::kEventStep, gml::kStepNormal, point_seeker_step},
    // The pulsing aqua glows and the hosts that lay their layers on them.
    {objGlowPulse, gml::kEventCreate, 0, glow_pulse_create},
    {objGlowPulse, gml::kEventStep, gml::kStepNormal, glow_pulse_step},
    {objGlowPulseHostA, gml::kEventCreate, 0, glow_pulse_host_a_create},
    {objGlowPulseHostA, gml::kEventStep, gml::kStepNormal, glow_pulse_step},
    {objGlowPulseHostB, gml::kEventCreate, 0, glow_pulse_host_b_create},
    {objGlowPulseHostB, gml::kEventStep, gml::kStepNormal, glow_pulse_step},
    {objGlowPulseLayerA, gml::kEventCreate, 0, glow_pulse_create},
    {objGlowPulseLayerA, gml::kEventStep, gml::kStepNormal, glow_pulse_step},
    {objGlowPulseLayerB, gml::kEventCreate, 0, glow_pulse_create},
    {objGlowPulseLayerB, gml::kEventStep, gml::kStepNormal, glow_pulse_step},
    // The puff that rides the background's scroll.
    {objScrollDriftPuff, gml::kEventCreate, 0, scroll_drift_puff_create},
    {objScrollDriftPuff, gml::kEventStep, gml::kStepNormal, scroll_drift_puff_step},
    {objScrollDriftPuff, gml::kEventOther, gml::kOtherOutsideRoom, scroll_drift_puff_outside_room},
    // The flock spawners; the leaders' path copies and the masters are
    // freed when their owners go.
    {objFlockSpawner, gml::kEventCreate, 0, flock_spawner_create},
    {objFlockSpawner, gml::kEventStep, gml::kStepNormal, flock_spawner_step},
    {objFlockSpawner, gml::kEventDestroy, 0, flock_spawner_free_path},
    {objFlockSpawner, gml::kEventOther, gml::kOtherRoomEnd, flock_spawner_free_path},
    {objFlockSpawnerArc, gml::kEventCreate, 0, flock_spawner_arc_create},
    {objFlockSpawnerArc, gml::kEventStep, gml::kStepNormal, flock_spawner_arc_step},
    {objFlockSpawnerArc, gml::kEventDestroy, 0, flock_spawner_free_path},
    {objFlockSpawnerArc, gml::kEventOther, gml::kOtherRoomEnd, flock_spawner_free_path},
    {objFlockLeader, gml::kEventDestroy, 0, flock_leader_free_path},
    {objFlockLeader, gml::kEventOther, gml::kOtherRoomEnd, flock_leader_free_path},
    {objFollowerAnchor, gml::kEventCreate, 0, objFollowerAnchor_Create},
};

}  // namespace

SubsystemTables emitters_registrations() { return {"emitters", kEvents, {}}; }

}  // namespace qwv2
