// The scene effects subsystem's tables: the flung item's step, the spinning
// piece, the first-side tossed gun, the spark burst prop, the creates that start a phase, the skies drawn in code, the
// menu and film transition overlays, the swap scene's trigger, and the scene actors: the walker and the shooter, the
// two-layer figures, the skidding arrival, the objective cutscene, the talking character, the dropped gear and the
// toggle wall.
#include "Software/Code/base/Registration.h"
#include "Software/Code/world/effects/GoreBurst.h"
#include "Software/Code/world/effects/GorePieceStep.h"
#include "Software/Code/world/effects/TumblingPieces.h"
#include "Software/Code/world/effects/AquaGlowPulse.h"
#include "Software/Code/world/effects/BackdropPieces.h"
#include "Software/Code/world/effects/BeamDarkness.h"
#include "Software/Code/world/effects/BounceOffSolid.h"
#include "Software/Code/world/effects/BumpPropLooks.h"
#include "Software/Code/world/effects/CarBlastTrigger.h"
#include "Software/Code/world/effects/ClickBurstPuff.h"
#include "Software/Code/world/effects/ColourWash.h"
#include "Software/Code/world/effects/CreateWaveZero.h"
#include "Software/Code/world/effects/DarknessOverlay.h"
#include "Software/Code/world/effects/JitterTopProp.h"
#include "Software/Code/world/effects/FilmTransitionOverlay.h"
#include "Software/Code/world/effects/MenuTransitionOverlay.h"
#include "Software/Code/world/effects/PointSeeker.h"
#include "Software/Code/world/effects/SceneCarBlast.h"
#include "Software/Code/world/effects/DropOffPoint.h"
#include "Software/Code/world/effects/EnemyStash.h"
#include "Software/Code/world/effects/RumbleAmbience.h"
#include "Software/Code/world/effects/SpeakingProp.h"
#include "Software/Code/world/effects/RammerStopTarget.h"
#include "Software/Code/world/effects/SceneTalkPoints.h"
#include "Software/Code/world/effects/SceneTriggerProp.h"
#include "Software/Code/world/effects/ScrollDriftPuff.h"
#include "Software/Code/world/effects/SkyBackdrops.h"
#include "Software/Code/world/effects/SparkBurstProp.h"
#include "Software/Code/world/effects/SparkEmitter.h"
#include "Software/Code/world/effects/StackedPropLayer.h"
#include "Software/Code/world/effects/SwayingRosettes.h"
#include "Software/Code/world/effects/TripleGlowLamp.h"
#include "Software/Code/world/effects/EmberSpark.h"
#include "Software/Code/world/effects/FirePuffs.h"
#include "Software/Code/world/effects/FlockSpawners.h"
#include "Software/Code/world/effects/GlintEmitters.h"
#include "Software/Code/world/effects/GrowingPuffs.h"
#include "Software/Code/world/effects/MenuDriftPieces.h"
#include "Software/Code/world/effects/ShotGlowLayer.h"
#include "Software/Code/world/effects/ShotSmoke.h"
#include "Software/Code/world/effects/SparkStreaks.h"
#include "Software/Code/world/effects/ObjectiveCutscene.h"
#include "Software/Code/world/effects/PlayOncePieces.h"
#include "Software/Code/world/effects/SceneShooter.h"
#include "Software/Code/world/effects/SceneTalker.h"
#include "Software/Code/world/effects/SceneWalker.h"
#include "Software/Code/world/effects/SkiddingArrival.h"
#include "Software/Code/world/effects/WalkingFigures.h"
#include "Software/Code/kit/handlers/ImpactEffects.h"
#include "Software/Code/kit/handlers/WeaponPickups.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kSceneEffectsEvents[] = {
    // The stacked props' layer draws them at its own depth.
    {objStackedPropLayer, gml::kEventDraw, 0, stacked_prop_layer_draw},
    // The prop with a jittering top layer.
    {objJitterTopProp, gml::kEventCreate, 0, jitter_top_prop_create},
    {objJitterTopProp, gml::kEventStep, gml::kStepNormal, jitter_top_prop_step},
    {objJitterTopProp, gml::kEventDraw, 0, jitter_top_prop_draw},
    // The props that swing when bumped start still; they and the long solid
    // obstacle draw a two-pixel shadow under themselves.
    {objBumpProp, gml::kEventCreate, 0, bump_prop_create},
    {objBumpPropSided, gml::kEventCreate, 0, bump_prop_create},
    {objBumpProp, gml::kEventDraw, 0, bump_prop_draw},
    {objBumpPropSided, gml::kEventDraw, 0, bump_prop_draw},
    {objSolidObstacleAlt, gml::kEventDraw, 0, bump_prop_draw},
    // The lamp with three flickering glows (its create is the static props'
    // shared one).
    {objTripleGlowLamp, gml::kEventDraw, 0, triple_glow_lamp_draw},
    {objGoreBurst, gml::kEventCreate, 0, gore_splat_create},
    {objGoreBurst, gml::kEventDraw, 0, gore_splat_draw},
    // The gore pieces' shared step.
    {objGorePiece, gml::kEventStep, gml::kStepNormal, gore_piece_step},
    {objGorePieceAlt, gml::kEventStep, gml::kStepNormal, gore_piece_step},
    {objGorePieceC, gml::kEventStep, gml::kStepNormal, gore_piece_step},
    // The flung item: it spins while it slides, as the weapons' big pipe.
    {objFlungItem, gml::kEventStep, gml::kStepNormal, tumbling_piece_step},
    // The skidding arrival of the character choice rooms.
    {objSkiddingArrival, gml::kEventCreate, 0, skidding_arrival_create},
    {objSkiddingArrival, gml::kEventStep, gml::kStepNormal, skidding_arrival_step},
    // The piece a dying character loses spins the same way.
    {objSpinningPiece, gml::kEventCreate, 0, flung_piece_create},
    {objSpinningPiece, gml::kEventStep, gml::kStepNormal, flung_piece_step},
    {objFlungFragment, gml::kEventCreate, 0, flung_piece_create},
    {objFlungFragment, gml::kEventStep, gml::kStepNormal, flung_piece_step},
    {objWallBounceFragment, gml::kEventStep, gml::kStepNormal, flung_piece_step},
    {objTumblingPieceD, gml::kEventStep, gml::kStepNormal, tumbling_piece_step},
    {objTumblingPieceE, gml::kEventStep, gml::kStepNormal, tumbling_piece_step},
    // The tossed guns and the big pipe turn the same way; the first-side
    // gun bounces off walls as a weapon does.
    {objTumblingPieceB, gml::kEventCreate, 0, tumbling_piece_create},
    {objTumblingPieceB, gml::kEventStep, gml::kStepNormal, tumbling_piece_step},
    {objTumblingPieceA, gml::kEventStep, gml::kStepNormal, tumbling_piece_step},
    {objTumblingWeapon, gml::kEventStep, gml::kStepNormal, tumbling_piece_step},
    {objTumblingPieceB, gml::kEventCollision, objWall, weapon_wall_bounce_all},
    {objTumblingPieceB, gml::kEventCollision, objSwingDoorB, weapon_wall_bounce_all},
    {objTumblingPieceB, gml::kEventCollision, objWallSecondary, weapon_wall_bounce_solid},
    // The spark burst prop (its draw is the decor's deep-shadow draw).
    {objSparkBurstProp, gml::kEventCreate, 0, spark_burst_create},
    {objSparkBurstProp, gml::kEventAlarm, 0, spark_burst_alarm},
    {objSparkBurstProp, gml::kEventStep, gml::kStepNormal, spark_burst_step},
    // The skies drawn in code, and the create they share with the level
    // music controllers and the red pulse overlay.
    {objShimmerBackdrop, gml::kEventCreate, 0, create_phase_half_turn},
    {objLevelMusicWarm, gml::kEventCreate, 0, create_phase_half_turn},
    {objLevelMusicDark, gml::kEventCreate, 0, create_phase_half_turn},
    {objDuskBackdrop, gml::kEventCreate, 0, create_phase_half_turn},
    {objSceneBackdropC, gml::kEventCreate, 0, create_phase_half_turn},
    {objRedPulseOverlay, gml::kEventCreate, 0, create_phase_half_turn},
    {objShimmerBackdrop, gml::kEventDraw, 0, shimmer_backdrop_draw},
    {objDuskBackdrop, gml::kEventDraw, 0, dusk_backdrop_draw},
    {objSceneBackdropC, gml::kEventDraw, 0, red_backdrop_draw},
    {objRedBackdropAlt, gml::kEventDraw, 0, red_backdrop_draw},
    {objNightBackdrop, gml::kEventDraw, 0, night_backdrop_draw},
    // The scrolling scenery band's pieces.
    {objBackdropPieceTall, gml::kEventCreate, 0, backdrop_piece_tall_create},
    {objBackdropPieceTall, gml::kEventStep, gml::kStepNormal, backdrop_piece_step},
    {objBackdropPieceTall, gml::kEventDraw, 0, backdrop_piece_tall_draw},
    {objBackdropPieceLarge, gml::kEventCreate, 0, backdrop_piece_large_create},
    {objBackdropPieceLarge, gml::kEventStep, gml::kStepNormal, backdrop_piece_large_step},
    {objBackdropPieceLarge, gml::kEventDraw, 0, backdrop_piece_large_draw},
    {objBackdropPieceLow, gml::kEventCreate, 0, backdrop_piece_low_create},
    {objBackdropPieceLow, gml::kEventStep, gml::kStepNormal, backdrop_piece_step},
    {objBackdropPieceLow, gml::kEventDraw, 0, backdrop_piece_low_draw},
    // The menu screens' transition overlay and the film scenes' one.
    {objMenuTransitionOverlay, gml::kEventCreate, 0, menu_transition_create},
    {objMenuTransitionOverlay, gml::kEventDraw, 0, menu_transition_draw},
    {objFilmTransitionOverlay, gml::kEventCreate, 0, film_transition_create},
    {objFilmTransitionOverlay, gml::kEventDraw, 0, film_transition_draw},
    // The swap scene's trigger: its step (its create and draw are the
    // shared decor props').
    {objSceneTriggerProp, gml::kEventStep, gml::kStepNormal, objSceneTriggerProp_Step},
    // The shared creates that start a phase: state and wave, or wave alone.
    {objPassageExit, gml::kEventCreate, 0, create_state_wave_zero},
    {objStagedDecorProp, gml::kEventCreate, 0, create_state_wave_zero},
    {objTurningSceneCharacter, gml::kEventCreate, 0, create_state_wave_zero},
    {objNightBackdrop, gml::kEventCreate, 0, create_wave_zero},
    {objScrollingBackdropBars, gml::kEventCreate, 0, create_wave_zero},
    {objTintedDarkRect, gml::kEventCreate, 0, create_wave_zero},
    {objGradientBackdrop, gml::kEventCreate, 0, create_wave_zero},
    {objSpritePickup, gml::kEventCreate, 0, create_wave_zero},
    {objTopEdgeExit, gml::kEventCreate, 0, create_wave_zero},
    {objActorCallPoint, gml::kEventCreate, 0, create_wave_zero},
    {objSimplePickup, gml::kEventCreate, 0, create_wave_zero},
    // The two-layer figures: the one walking down from above the room and
    // the visitor that pops in with a white flash.
    {objWalkingFigure, gml::kEventCreate, 0, walking_figure_create},
    {objWalkingFigure, gml::kEventStep, gml::kStepNormal, walking_figure_step},
    {objWalkingFigure, gml::kEventDraw, 0, walking_figure_draw},
    {objPopInFigure, gml::kEventCreate, 0, pop_in_figure_create},
    {objPopInFigure, gml::kEventDraw, 0, pop_in_figure_draw},
    // The story scene's darkness with lit circles; its surface is freed at
    // room end and destruction.
    {objDarknessOverlay, gml::kEventCreate, 0, objDarknessOverlay_Create},
    {objDarknessOverlay, gml::kEventStep, gml::kStepNormal, objDarknessOverlay_Step},
    {objDarknessOverlay, gml::kEventDraw, 0, objDarknessOverlay_Draw},
    {objDarknessOverlay, gml::kEventOther, gml::kOtherRoomEnd, objDarknessOverlay_Free},
    {objDarknessOverlay, gml::kEventDestroy, 0, objDarknessOverlay_Free},
    // The story scene's darkness with light beams, likewise.
    {objBeamDarkness, gml::kEventCreate, 0, objBeamDarkness_Create},
    {objBeamDarkness, gml::kEventStep, gml::kStepNormal, objBeamDarkness_Step},
    {objBeamDarkness, gml::kEventDraw, 0, objBeamDarkness_Draw},
    {objBeamDarkness, gml::kEventOther, gml::kOtherRoomEnd, objBeamDarkness_Free},
    {objBeamDarkness, gml::kEventDestroy, 0, objBeamDarkness_Free},
    // The warm colour wash over the view.
    {objColourWash, gml::kEventCreate, 0, objColourWash_Create},
    {objColourWash, gml::kEventDraw, 0, objColourWash_Draw},
    // The scene walker the scene shooters fire at; it, the self-colliding
    // prop and the body dragger bounce off walls (the walker off doors too).
    {objSceneBulletTarget, gml::kEventCreate, 0, scene_walker_create},
    {objSceneBulletTarget, gml::kEventStep, gml::kStepNormal, scene_walker_step},
    {objSceneBulletTarget, gml::kEventDraw, 0, scene_walker_draw},
    {objSceneBulletTarget, gml::kEventCollision, objEnemyBullet, scene_walker_shot},
    {objSceneBulletTarget, gml::kEventCollision, objWall, bounce_off_solid},
    {objSceneBulletTarget, gml::kEventCollision, objSwingDoorB, bounce_off_solid},
    {objSelfCollidingProp, gml::kEventCollision, objWall, bounce_off_solid},
    {objBodyDragger, gml::kEventCollision, objWall, bounce_off_solid},
    // The scene shooter.
    {objSceneShooter2170, gml::kEventCreate, 0, scene_shooter_create},
    {objSceneShooter2170, gml::kEventOther, gml::kOtherRoomStart, scene_shooter_room_start},
    {objSceneShooter2170, gml::kEventStep, gml::kStepNormal, scene_shooter_step},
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
    // The puffs that grow and end at random.
    {objRedBurstPuff, gml::kEventCreate, 0, red_burst_puff_create},
    {objRedBurstPuff, gml::kEventStep, gml::kStepNormal, red_burst_puff_step},
    {objDriftPuff, gml::kEventCreate, 0, drift_puff_create},
    {objDriftPuff, gml::kEventStep, gml::kStepNormal, drift_puff_step},
    // The pieces drifting over the menus' backdrops.
    {objTitleDriftPiece, gml::kEventCreate, 0, title_drift_piece_create},
    {objTitleDriftPiece, gml::kEventStep, gml::kStepNormal, title_drift_piece_step},
    {objMenuDriftLayerNear, gml::kEventCreate, 0, menu_drift_layer_create},
    {objMenuDriftLayerNear, gml::kEventStep, gml::kStepNormal, menu_drift_layer_step},
    {objMenuDriftLayerMid, gml::kEventCreate, 0, menu_drift_layer_create},
    {objMenuDriftLayerMid, gml::kEventStep, gml::kStepNormal, menu_drift_layer_step},
    {objMenuDriftLayerFar, gml::kEventCreate, 0, menu_drift_layer_create},
    {objMenuDriftLayerFar, gml::kEventStep, gml::kStepNormal, menu_drift_layer_step},
    {objOptionsFlyerB, gml::kEventCreate, 0, menu_drift_piece_create},
    {objOptionsFlyerB, gml::kEventStep, gml::kStepNormal, menu_drift_piece_step},
    // The glint emitters (the triple glow's create is the decor's shared
    // phase create).
    {objTriplePulseGlow, gml::kEventStep, gml::kStepNormal, triple_pulse_glow_step},
    {objTriplePulseGlow, gml::kEventDraw, 0, triple_pulse_glow_draw},
    {objGlintArea, gml::kEventStep, gml::kStepNormal, glint_area_step},
    {objGlintSpot, gml::kEventStep, gml::kStepNormal, glint_spot_step},
    // The periodic spark emitter (its draw is the shared shadowed draw).
    {objSparkEmitter, gml::kEventCreate, 0, spark_emitter_create},
    {objSparkEmitter, gml::kEventAlarm, 0, spark_emitter_alarm},
    {objSparkEmitter, gml::kEventStep, gml::kStepNormal, spark_emitter_step},
    // The swaying rosettes (their step is the decor's visibility step).
    {objRosetteAqua, gml::kEventCreate, 0, rosette_create},
    {objRosetteAqua, gml::kEventDraw, 0, rosette_draw},
    {objRosetteOrange, gml::kEventCreate, 0, rosette_create},
    {objRosetteOrange, gml::kEventDraw, 0, rosette_draw},
    {objRosetteViolet, gml::kEventCreate, 0, rosette_create},
    {objRosetteViolet, gml::kEventDraw, 0, rosette_draw},
    {objRosetteVioletAlt, gml::kEventCreate, 0, rosette_create},
    {objRosetteVioletAlt, gml::kEventDraw, 0, rosette_draw},
    // The story scene's car blast.
    {objSceneCarBlast, gml::kEventCreate, 0, scene_car_blast_create},
    {objSceneCarBlast, gml::kEventDraw, 0, scene_car_blast_draw},
    {objCarBlastTrigger, gml::kEventCollision, objPlayerParent, car_blast_trigger_touch},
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
    // The drop-off point that ends the level of room 100.
    {objDropOffPoint, gml::kEventCreate, 0, drop_off_point_create},
    {objDropOffPoint, gml::kEventDraw, 0, drop_off_point_draw},
    {objDropOffPoint, gml::kEventStep, gml::kStepNormal, drop_off_point_step},
    // The rammer's stop target, the blast's trigger.
    {objRammerStopTarget, gml::kEventStep, gml::kStepNormal, rammer_stop_target_step},
    // The scene talk points.
    {objSideTalkPoint, gml::kEventCreate, 0, scene_side_talk_create},
    {objSideTalkPoint, gml::kEventStep, gml::kStepNormal, scene_side_talk_step},
    {objZoneTalker, gml::kEventStep, gml::kStepNormal, zone_talker_step},
    {objZoneTalker, gml::kEventOther, gml::kOtherAnimationEnd, zone_talker_animation_end},
    {objZoneTalker, gml::kEventDraw, 0, zone_talker_draw},
    // The enemy stash and the rumble ambience.
    {objEnemyStashController, gml::kEventCreate, 0, enemy_stash_create},
    {objEnemyStashController, gml::kEventAlarm, 0, enemy_stash_alarm},
    {objEnemyStashController, gml::kEventOther, gml::kOtherRoomStart, enemy_stash_room_start},
    {objRumbleAmbience, gml::kEventCreate, 0, rumble_ambience_create},
    {objRumbleAmbience, gml::kEventStep, gml::kStepNormal, rumble_ambience_step},
    {objRumbleAmbience, gml::kEventOther, gml::kOtherRoomStart, rumble_ambience_room_start},
    {objRumbleAmbience, gml::kEventOther, gml::kOtherRoomEnd, rumble_ambience_room_end},
    // The prop that animates while its speaker talks.
    {objSpeakingProp, gml::kEventStep, gml::kStepNormal, speaking_prop_step},
    // The objective cutscene (its draw is the shared shadowed draw).
    {objObjectiveCutscene, gml::kEventCreate, 0, objective_cutscene_create},
    {objObjectiveCutscene, gml::kEventOther, gml::kOtherRoomStart, objective_cutscene_room_start},
    {objObjectiveCutscene, gml::kEventStep, gml::kStepNormal, objective_cutscene_step},
    // The talking story-scene character's step (its create and draw are
    // shared with other objects).
    {objSceneTalker, gml::kEventStep, gml::kStepNormal, scene_talker_step},
    // The dropped gear that plays its frames once, and the wall that blocks
    // while it is shown.
    {objDroppedGear, gml::kEventStep, gml::kStepNormal, dropped_gear_step},
    {objToggleWall, gml::kEventStep, gml::kStepNormal, toggle_wall_step},
};

}  // namespace

SubsystemTables effects_registrations() { return {"effects", kSceneEffectsEvents, {}}; }

}  // namespace qwv2
