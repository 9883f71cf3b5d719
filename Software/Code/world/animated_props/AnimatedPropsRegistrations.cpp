// The tables of world/animated_props/: the idle cycles of every user,
// rain, critters and flyers, the proximity doors, the ring and rows, the
// kickables, the level-name card's scenery, the finish on the host, the
// passage's cover, the staged thrower and the light spot.
#include "Software/Code/kit/handlers/CreateWaveZero.h"
#include "Software/Code/kit/handlers/MenuEventForwarding.h"
#include "Software/Code/world/animated_props/IdleAnimatedProp.h"
#include "Software/Code/world/animated_props/PausingAnimProps.h"
#include "Software/Code/world/animated_props/SpinningFragment.h"
#include "Software/Code/world/animated_props/HostFinish.h"
#include "Software/Code/world/animated_props/LightSpotStandIn.h"
#include "Software/Code/world/animated_props/PassingScenery.h"
#include "Software/Code/world/animated_props/CompanionTwins.h"
#include "Software/Code/world/animated_props/Critters.h"
#include "Software/Code/world/animated_props/Flyers.h"
#include "Software/Code/world/animated_props/GlowsAndStartles.h"
#include "Software/Code/world/animated_props/IdleCycles.h"
#include "Software/Code/world/animated_props/KickableObjects.h"
#include "Software/Code/world/animated_props/LeafRingAndRows.h"
#include "Software/Code/world/animated_props/PlayerHandOvers.h"
#include "Software/Code/world/animated_props/ProximityDoors.h"
#include "Software/Code/world/animated_props/RainControllers.h"
#include "Software/Code/world/animated_props/SceneFigures.h"
#include "Software/Code/world/animated_props/ScenePoints.h"
#include "Software/Code/world/animated_props/IdleLoopVariants.h"
#include "Software/Code/world/animated_props/IdlePausers.h"
#include "Software/Code/world/animated_props/LoopingFlickerProps.h"
#include "Software/Code/world/animated_props/RandomStartIdlers.h"
#include "Software/Code/world/animated_props/WaveTimedProps.h"
#include "Software/Code/world/animated_props/StagedThrower.h"
#include "Software/Code/world/animated_props/TitleCardScenery.h"
#include "Software/Code/world/animated_props/TouchPusher.h"
#include "Software/Code/world/animated_props/WalkInExit.h"
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/AnimationSpeedHandlers.h"
#include "Software/Code/kit/handlers/DestroySelf.h"
#include "Software/Code/kit/handlers/ImpactEffects.h"
#include "Software/Code/kit/handlers/Kickables.h"
#include "Software/Code/kit/handlers/SharedPropHandlers.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// Rows bind an object, an event and its number to a handler. Most idle props work as a loop of
// three rows. For object_294, Create starts the animation, Animation End calls prop_pause_fixed
// for the rest, and Alarm 0 starts the animation again. Changing one of the three can leave a prop
// still or stop it from resting. Collision rows name the object hit, so the twins need mirrored
// rows, A against B and B against A. The mouse rows of objScenePickup add a button constant to the
// event number to tell the right button from the left.
constexpr EventEntry kEvents[] = {
    // The spinning fragment (its draw is the speed flash layer's).
    {objSpinningFragment, gml::kEventCreate, 0, spinning_fragment_create},
    {objSpinningFragment, gml::kEventStep, gml::kStepNormal, fragment_spin_step},
    {objSpinningFragment, gml::kEventDraw, 0, draw_nothing},
    {objCardSkylineFar, gml::kEventCreate, 0, title_skyline_create},
    {objCardSkylineFar, gml::kEventDraw, 0, title_skyline_draw},
    {objCardSkylineNear, gml::kEventCreate, 0, title_skyline_create},
    {objCardSkylineNear, gml::kEventDraw, 0, title_skyline_draw},
    {objCardGroundTileWide, gml::kEventCreate, 0, objCardGroundTileWide_Create},
    {objCardGroundTileWide, gml::kEventStep, gml::kStepNormal, objCardGroundTileWide_Step},
    {objCardGroundTileNarrow, gml::kEventCreate, 0, objCardGroundTileNarrow_Create},
    {objCardGroundTileNarrow, gml::kEventStep, gml::kStepNormal, objCardGroundTileNarrow_Step},
    {objCardSpark, gml::kEventCreate, 0, objCardSpark_Create},
    // The finish on the host of the host conversation.
    {objScriptedKillIntro, gml::kEventCreate, 0, objScriptedKillIntro_Create},
    {objScriptedKillIntro, gml::kEventStep, gml::kStepNormal, objScriptedKillIntro_Step},
    // The companion twins, each with its own row of values.
    {objTwinColliderA, gml::kEventCreate, 0, twin_create},
    {objTwinColliderA, gml::kEventStep, gml::kStepNormal, twin_a_step},
    {objTwinColliderA, gml::kEventDraw, 0, twin_a_draw},
    {objTwinColliderA, gml::kEventAlarm, 0, twin_alarm_empty},
    {objTwinColliderA, gml::kEventCollision, objTwinColliderB, twin_push_apart},
    {objTwinColliderA, gml::kEventOther, gml::kOtherRoomStart, twin_a_room_start},
    {objTwinColliderA, gml::kEventOther, gml::kOtherRoomEnd, twin_room_end},
    {objTwinColliderB, gml::kEventCreate, 0, twin_create},
    {objTwinColliderB, gml::kEventStep, gml::kStepNormal, twin_b_step},
    {objTwinColliderB, gml::kEventDraw, 0, twin_b_draw},
    {objTwinColliderB, gml::kEventAlarm, 0, twin_alarm_empty},
    {objTwinColliderB, gml::kEventCollision, objTwinColliderA, twin_push_apart},
    {objTwinColliderB, gml::kEventOther, gml::kOtherRoomStart, twin_b_room_start},
    {objTwinColliderB, gml::kEventOther, gml::kOtherRoomEnd, twin_room_end},
    // The scenery passing the sideways-moving scene.
    {objPassingScenery, gml::kEventCreate, 0, passing_scenery_create},
    {objPassingScenery, gml::kEventStep, gml::kStepNormal, passing_scenery_step},
    {objPassingScenery, gml::kEventDraw, 0, passing_scenery_draw},
    // The passage's cover, in its least form.
    // The idle cycles: a play, a rest on the wrapped frame, a play again.
    // The fixed rest of 100 steps, resumed at 0.125.
    {object_294, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_296, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_1213, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_1310, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_1312, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_1313, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_1314, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_1705, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_2207, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_2210, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_2304, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_294, gml::kEventAlarm, 0, start_anim_eighth_speed},
    {object_296, gml::kEventAlarm, 0, start_anim_eighth_speed},
    {object_1213, gml::kEventAlarm, 0, start_anim_eighth_speed},
    {object_1310, gml::kEventAlarm, 0, start_anim_eighth_speed},
    {object_1312, gml::kEventAlarm, 0, start_anim_eighth_speed},
    {object_1313, gml::kEventAlarm, 0, start_anim_eighth_speed},
    {object_1314, gml::kEventAlarm, 0, start_anim_eighth_speed},
    {object_1705, gml::kEventAlarm, 0, start_anim_eighth_speed},
    {object_2207, gml::kEventAlarm, 0, start_anim_eighth_speed},
    {object_2210, gml::kEventAlarm, 0, start_anim_eighth_speed},
    {object_2304, gml::kEventAlarm, 0, start_anim_eighth_speed},
    {object_1425, gml::kEventAlarm, 0, start_anim_eighth_speed},
    {object_1428, gml::kEventAlarm, 0, start_anim_eighth_speed},
    {object_1429, gml::kEventAlarm, 0, start_anim_eighth_speed},
    {object_1430, gml::kEventAlarm, 0, start_anim_eighth_speed},
    {object_1431, gml::kEventAlarm, 0, start_anim_eighth_speed},
    {object_1432, gml::kEventAlarm, 0, start_anim_eighth_speed},
    {object_2209, gml::kEventAlarm, 0, start_anim_eighth_speed},
    {object_294, gml::kEventOther, gml::kOtherAnimationEnd, prop_pause_fixed},
    {object_296, gml::kEventOther, gml::kOtherAnimationEnd, prop_pause_fixed},
    {object_1213, gml::kEventOther, gml::kOtherAnimationEnd, prop_pause_fixed},
    {object_1310, gml::kEventOther, gml::kOtherAnimationEnd, prop_pause_fixed},
    {object_1312, gml::kEventOther, gml::kOtherAnimationEnd, prop_pause_fixed},
    {object_1313, gml::kEventOther, gml::kOtherAnimationEnd, prop_pause_fixed},
    {object_1314, gml::kEventOther, gml::kOtherAnimationEnd, prop_pause_fixed},
    {object_1705, gml::kEventOther, gml::kOtherAnimationEnd, prop_pause_fixed},
    {object_2207, gml::kEventOther, gml::kOtherAnimationEnd, prop_pause_fixed},
    {object_2210, gml::kEventOther, gml::kOtherAnimationEnd, prop_pause_fixed},
    {object_2304, gml::kEventOther, gml::kOtherAnimationEnd, prop_pause_fixed},
    {object_1425, gml::kEventOther, gml::kOtherAnimationEnd, prop_pause_fixed},
    {object_1425, gml::kEventCreate, 0, resting_anim_create},
    {object_1428, gml::kEventOther, gml::kOtherAnimationEnd, prop_pause_fixed},
    {object_1428, gml::kEventCreate, 0, resting_anim_create},
    {object_1429, gml::kEventOther, gml::kOtherAnimationEnd, prop_pause_fixed},
    {object_1429, gml::kEventCreate, 0, resting_anim_create},
    {object_1430, gml::kEventOther, gml::kOtherAnimationEnd, prop_pause_fixed},
    {object_1430, gml::kEventCreate, 0, resting_anim_create},
    {object_1431, gml::kEventOther, gml::kOtherAnimationEnd, prop_pause_fixed},
    {object_1431, gml::kEventCreate, 0, resting_anim_create},
    {object_1432, gml::kEventOther, gml::kOtherAnimationEnd, prop_pause_fixed},
    {object_1432, gml::kEventCreate, 0, resting_anim_create},
    {object_2209, gml::kEventOther, gml::kOtherAnimationEnd, prop_pause_fixed},
    {object_2209, gml::kEventCreate, 0, resting_anim_create},
    // The short and long random rests and their resumes.
    {objPeriodicAnimProp, gml::kEventCreate, 0, prop_pause_random_short},
    {objPeriodicAnimProp, gml::kEventAlarm, 0, periodic_anim_prop_alarm},
    {object_300, gml::kEventCreate, 0, animate_015},
    {object_300, gml::kEventAlarm, 0, animate_015},
    {object_300, gml::kEventOther, gml::kOtherAnimationEnd, prop_pause_random_short},
    {objReactingFigure, gml::kEventCreate, 0, animate_02},
    {objReactingFigure, gml::kEventAlarm, 0, reacting_figure_alarm},
    {objReactingFigure, gml::kEventStep, gml::kStepNormal, reacting_figure_step},
    {objReactingFigure, gml::kEventOther, gml::kOtherAnimationEnd, prop_pause_random_short},
    {object_2208, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_2208, gml::kEventAlarm, 0, start_anim_eighth_speed},
    {object_2208, gml::kEventOther, gml::kOtherAnimationEnd, prop_pause_random_short},
    {object_2061, gml::kEventCreate, 0, prop_pause_random_short},
    {object_2061, gml::kEventAlarm, 0, animate_015},
    {object_2061, gml::kEventOther, gml::kOtherAnimationEnd, prop_pause_random_long},
    {object_2063, gml::kEventCreate, 0, prop_pause_random_short},
    {object_2063, gml::kEventAlarm, 0, animate_015},
    {object_2063, gml::kEventOther, gml::kOtherAnimationEnd, prop_pause_random_long},
    {objPausingLoopProp, gml::kEventCreate, 0, prop_pause_random_long},
    {objPausingLoopProp, gml::kEventOther, gml::kOtherAnimationEnd, pausing_loop_prop_animation_end},
    {objIdleAnimatedProp, gml::kEventCreate, 0, prop_pause_random_long},
    {objIdleAnimatedProp, gml::kEventAlarm, 0, animate_015},
    {objIdleAnimatedProp, gml::kEventOther, gml::kOtherAnimationEnd, objIdleAnimatedProp_AnimationEnd},
    {objTriggerSceneFigureC, gml::kEventOther, gml::kOtherAnimationEnd, prop_pause_random_long},
    {object_1977, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_1977, gml::kEventAlarm, 0, start_anim_eighth_speed},
    {object_1977, gml::kEventOther, gml::kOtherAnimationEnd, prop_pause_random_long},
    // Loops that break now and then: the very slow loops, the variant
    // pass, the slow prop resting one play in nine, one in twelve.
    {objOccasionalVariantProp, gml::kEventCreate, 0, prop_very_slow_animation},
    {objOccasionalVariantProp, gml::kEventOther, gml::kOtherAnimationEnd, occasional_variant_animation_end},
    {object_2271, gml::kEventCreate, 0, prop_very_slow_animation},
    {object_2272, gml::kEventCreate, 0, prop_very_slow_animation},
    {object_2273, gml::kEventCreate, 0, prop_very_slow_animation},
    {objSlowPausingProp, gml::kEventCreate, 0, slow_pausing_prop_create},
    {objSlowPausingProp, gml::kEventOther, gml::kOtherAnimationEnd, slow_pausing_prop_animation_end},
    {objRandomPauseProp, gml::kEventAlarm, 0, animate_015},
    {objRandomPauseProp, gml::kEventOther, gml::kOtherAnimationEnd, random_pause_prop_animation_end},
    {objChancePauseAnimProp, gml::kEventCreate, 0, random_phase_loop_create},
    // The random first start within five seconds.
    {object_1650, gml::kEventCreate, 0, prop_wait_random_start},
    {object_1650, gml::kEventOther, gml::kOtherAnimationEnd, pausing_anim_end},
    {object_1651, gml::kEventCreate, 0, prop_wait_random_start},
    {object_1651, gml::kEventAlarm, 0, animate_015},
    {object_1651, gml::kEventOther, gml::kOtherAnimationEnd, pausing_anim_end},
    {object_1653, gml::kEventCreate, 0, prop_wait_random_start},
    {object_1653, gml::kEventAlarm, 0, animate_015},
    {object_1653, gml::kEventOther, gml::kOtherAnimationEnd, pausing_anim_end},
    {object_2188, gml::kEventCreate, 0, prop_wait_random_start},
    {object_2188, gml::kEventAlarm, 0, animate_015},
    {object_2188, gml::kEventOther, gml::kOtherAnimationEnd, fixed_rest_prop_animation_end},
    {objLongPauseAnimProp, gml::kEventCreate, 0, prop_wait_random_start},
    {objLongPauseAnimProp, gml::kEventAlarm, 0, animate_015},
    {objLongPauseAnimProp, gml::kEventOther, gml::kOtherAnimationEnd, long_pause_animation_end},
    // The pausers with handlers of their own.
    {object_725, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_725, gml::kEventAlarm, 0, start_anim_eighth_speed},
    {object_725, gml::kEventOther, gml::kOtherAnimationEnd, prop_pause_random_wide},
    {object_726, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_726, gml::kEventAlarm, 0, start_anim_eighth_speed},
    {object_726, gml::kEventOther, gml::kOtherAnimationEnd, prop_pause_random_wide},
    {objOverlayIdler, gml::kEventCreate, 0, overlay_idler_create},
    {objOverlayIdler, gml::kEventAlarm, 0, start_anim_eighth_speed},
    {objOverlayIdler, gml::kEventOther, gml::kOtherAnimationEnd, prop_pause_random_wide},
    {objOverlayIdler, gml::kEventDraw, 0, overlay_idler_draw},
    {objPuffingIdler, gml::kEventCreate, 0, start_anim_eighth_speed},
    {objPuffingIdler, gml::kEventAlarm, 0, puffing_idler_alarm},
    {objPuffingIdler, gml::kEventOther, gml::kOtherAnimationEnd, prop_pause_and_puff},
    {object_770, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_770, gml::kEventAlarm, 0, start_anim_eighth_speed},
    {object_770, gml::kEventOther, gml::kOtherAnimationEnd, prop_pause_and_puff},
    {objDirectorSceneFigureC, gml::kEventCreate, 0, start_anim_eighth_speed},
    {objDirectorSceneFigureC, gml::kEventAlarm, 0, start_anim_eighth_speed},
    {objDirectorSceneFigureC, gml::kEventOther, gml::kOtherAnimationEnd, coin_pause_animation_end},
    {object_1211, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_1211, gml::kEventAlarm, 0, start_anim_eighth_speed},
    {object_1211, gml::kEventOther, gml::kOtherAnimationEnd, rare_pause_animation_end},
    {object_2072, gml::kEventCreate, 0, maybe_still_start_create},
    {object_2072, gml::kEventAlarm, 0, animate_015},
    {object_2072, gml::kEventOther, gml::kOtherAnimationEnd, prop_maybe_pause},
    {object_2073, gml::kEventCreate, 0, animate_015},
    {object_2073, gml::kEventAlarm, 0, animate_015},
    {object_2073, gml::kEventOther, gml::kOtherAnimationEnd, prop_maybe_pause},
    {object_2076, gml::kEventCreate, 0, maybe_still_start_wide_create},
    {object_2076, gml::kEventAlarm, 0, animate_015},
    {object_2076, gml::kEventOther, gml::kOtherAnimationEnd, always_pause_animation_end},
    {objVariantIdler, gml::kEventCreate, 0, animate_015},
    {objVariantIdler, gml::kEventOther, gml::kOtherAnimationEnd, variant_idler_animation_end},
    // Frames set up by create and alarm alone.
    {objWaveTimedProp, gml::kEventCreate, 0, wave_timed_prop_create},
    {objWaveTimedProp, gml::kEventAlarm, 0, wave_timed_prop_alarm},
    {objFastLoopProp, gml::kEventCreate, 0, fast_loop_prop_create},
    {objLoopingPropA, gml::kEventCreate, 0, prop_random_phase_loop},
    {objLoopingPropB, gml::kEventCreate, 0, prop_random_phase_loop},
    {objGreenFlickerProp, gml::kEventCreate, 0, green_flicker_prop_create},
    {objGreenFlickerProp, gml::kEventDraw, 0, green_flicker_prop_draw},
    // Rain: the grey and the green controllers over their shared drop and
    // splash (the splash's end is the shared destroy).
    {objRainController, gml::kEventStep, gml::kStepNormal, rain_controller_step},
    {objRainController, gml::kEventDraw, 0, rain_controller_draw},
    {objGreenRainController, gml::kEventStep, gml::kStepNormal, green_rain_controller_step},
    {objGreenRainController, gml::kEventDraw, 0, green_rain_controller_draw},
    {objRainDrop, gml::kEventCreate, 0, rain_drop_create},
    {objRainSplash, gml::kEventCreate, 0, rain_splash_create},
    {objRainSplash, gml::kEventOther, gml::kOtherAnimationEnd, destroy_self_handler},
    // Critters and flyers.
    {objWanderingCritter, gml::kEventCreate, 0, prop_pause_random_long},
    {objWanderingCritter, gml::kEventAlarm, 0, wandering_critter_alarm},
    {objWanderingCritter, gml::kEventOther, gml::kOtherAnimationEnd, wandering_critter_animation_end},
    {objWanderingCritter, gml::kEventStep, gml::kStepNormal, wandering_critter_step},
    {objFleeingCritter, gml::kEventCreate, 0, start_anim_eighth_speed},
    {objFleeingCritter, gml::kEventAlarm, 0, fleeing_critter_alarm},
    {objFleeingCritter, gml::kEventOther, gml::kOtherAnimationEnd, fleeing_critter_animation_end},
    {objFleeingCritter, gml::kEventStep, gml::kStepNormal, fleeing_critter_step},
    {objStartledFlyer, gml::kEventCreate, 0, startled_flyer_create},
    {objStartledFlyer, gml::kEventAlarm, 0, startled_flyer_alarm},
    {objStartledFlyer, gml::kEventOther, gml::kOtherAnimationEnd, startled_flyer_animation_end},
    {objStartledFlyer, gml::kEventStep, gml::kStepNormal, startled_flyer_step},
    {objStartledFlyer, gml::kEventOther, gml::kOtherOutsideView0, destroy_self_handler},
    {objDepartingFlyer, gml::kEventCreate, 0, departing_flyer_create},
    {objDepartingFlyer, gml::kEventStep, gml::kStepNormal, departing_flyer_step},
    // The proximity doors (their still create and shadowed draw are shared).
    {objProximityDoor, gml::kEventStep, gml::kStepNormal, proximity_door_step},
    {objProximityDoorB, gml::kEventStep, gml::kStepNormal, proximity_door_step},
    {objProximityDoorSlow, gml::kEventStep, gml::kStepNormal, proximity_door_slow_step},
    // The spinning leaf ring and the leaning leaf rows.
    {objSpinningRing, gml::kEventCreate, 0, spinning_ring_create},
    {objSpinningRing, gml::kEventStep, gml::kStepNormal, spinning_ring_step},
    {objSpinningRing, gml::kEventDraw, 0, spinning_ring_draw},
    {objPartingRowA, gml::kEventCreate, 0, leaning_row_create},
    {objPartingRowA, gml::kEventStep, gml::kStepNormal, leaning_row_a_step},
    {objPartingRowA, gml::kEventDraw, 0, leaning_row_draw},
    {objPartingRowB, gml::kEventCreate, 0, leaning_row_create},
    {objPartingRowB, gml::kEventStep, gml::kStepNormal, leaning_row_b_step},
    {objPartingRowB, gml::kEventDraw, 0, leaning_row_draw},
    // The kickables' shared bounces and enemy kick; the shedding one whole.
    {objKickableShedding, gml::kEventCollision, objSightBlocker, kick_bounce_solid},
    {objKickableShedding, gml::kEventCollision, objWallSecondary, kick_bounce_solid},
    {objKickableShedding, gml::kEventCollision, objWall, kick_bounce_wall},
    {objKickableShedding, gml::kEventCollision, objEnemyParent, kick_from_enemy},
    {objKickableShedding, gml::kEventCreate, 0, kickable_shedding_create},
    {objKickableShedding, gml::kEventDraw, 0, kickable_shedding_draw},
    {objKickableShedding, gml::kEventStep, gml::kStepNormal, kickable_shedding_step},
    {objKickableShedding, gml::kEventCollision, objPlayerParent, kickable_shedding_player_contact},
    // The touch-triggered pusher and its spawner.
    {objTouchPusher, gml::kEventCollision, objPlayerParent, touch_pusher_player_contact},
    {objTouchPusher, gml::kEventStep, gml::kStepNormal, touch_pusher_step},
    {objTouchPusher, gml::kEventOther, gml::kOtherAnimationEnd, touch_pusher_animation_end},
    {objPusherSpawner, gml::kEventCreate, 0, pusher_spawner_create},
    // Scene props: the shutter, the break-in, the talking figure, the actor
    // call point and the scene start point.
    {objShutterProp, gml::kEventCreate, 0, shutter_create},
    {objShutterProp, gml::kEventAlarm, 0, shutter_alarm},
    {objShutterProp, gml::kEventStep, gml::kStepNormal, shutter_step},
    {objTalkingSceneFigure, gml::kEventCreate, 0, start_anim_eighth_speed},
    {objTalkingSceneFigure, gml::kEventStep, gml::kStepNormal, talking_scene_figure_step},
    {objActorCallPoint, gml::kEventDraw, 0, actor_call_point_draw},
    {objActorCallPoint, gml::kEventStep, gml::kStepNormal, actor_call_point_step},
    {objActorCallPoint, gml::kEventCreate, 0, create_wave_zero},
    {objSceneStartPoint, gml::kEventDraw, 0, scene_start_point_draw},
    {objSceneStartPoint, gml::kEventStep, gml::kStepNormal, scene_start_point_step},
    {objSceneStartPoint, gml::kEventCreate, 0, hold_frame_reset_wave},
    // Figures that cower or throw, and the prop that drives off.
    {objCoweringFigure, gml::kEventCreate, 0, cowering_figure_create},
    {objCoweringFigure, gml::kEventStep, gml::kStepNormal, cowering_figure_step},
    {objCoweringFigure, gml::kEventOther, gml::kOtherAnimationEnd, cowering_figure_animation_end},
    {objRepeatingThrower, gml::kEventCreate, 0, repeating_thrower_create},
    {objRepeatingThrower, gml::kEventStep, gml::kStepNormal, repeating_thrower_step},
    {objRepeatingThrower, gml::kEventOther, gml::kOtherAnimationEnd, repeating_thrower_animation_end},
    {objRepeatingThrower, gml::kEventAlarm, 0, animate_015},
    {objDepartingProp, gml::kEventCreate, 0, departing_prop_create},
    {objDepartingProp, gml::kEventAlarm, 0, departing_prop_alarm},
    {objDepartingProp, gml::kEventStep, gml::kStepNormal, departing_prop_step},
    // The light glow overlay, the startling figures, the menu's drifting
    // piece and the tumbling piece.
    {objLightGlowOverlay, gml::kEventDraw, 0, light_glow_overlay_draw},
    {objStartlingScenePlayer, gml::kEventCreate, 0, startle_actor_create},
    {objStartlingScenePlayer, gml::kEventAlarm, 0, startle_actor_alarm},
    {objStartlingScenePlayer, gml::kEventOther, gml::kOtherAnimationEnd, startle_actor_animation_end},
    {objStartlingScenePlayer, gml::kEventStep, gml::kStepNormal, startle_player_step},
    {objStartlingSceneActor, gml::kEventCreate, 0, startle_actor_create},
    {objStartlingSceneActor, gml::kEventAlarm, 0, startle_actor_alarm},
    {objStartlingSceneActor, gml::kEventOther, gml::kOtherAnimationEnd, startle_actor_animation_end},
    {objStartlingSceneActor, gml::kEventStep, gml::kStepNormal, startle_actor_step},
    {objMenuDriftPiece, gml::kEventCreate, 0, menu_tumbler_piece_create},
    {objMenuDriftPiece, gml::kEventStep, gml::kStepNormal, menu_tumbler_piece_step},
    {objTumblingPiece, gml::kEventStep, gml::kStepNormal, thrown_piece_turn_step},
    {objTumblingPiece, gml::kEventCollision, objWallSecondary, thrown_piece_bounce_solid},
    {objTumblingPiece, gml::kEventCollision, objWall, bounce_off_any_slow},
    {objTumblingPiece, gml::kEventCollision, objSwingDoorB, bounce_off_any_slow},
    // The pose spot and the scene pickup.
    {objPlayerPoseSpot, gml::kEventStep, gml::kStepNormal, pose_spot_step},
    {objScenePickup, gml::kEventCreate, 0, scene_pickup_create},
    {objScenePickup, gml::kEventAlarm, 0, scene_pickup_alarm},
    {objScenePickup, gml::kEventOther, gml::kOtherAnimationEnd, scene_pickup_animation_end},
    {objScenePickup, gml::kEventCollision, objWall, scene_pickup_wall_contact},
    {objScenePickup, gml::kEventMouse, gml::kMouseHeldAnywhere, scene_pickup_grab},
    {objScenePickup, gml::kEventDraw, 0, scene_pickup_draw},
    {objScenePickup, gml::kEventMouse, gml::kMouseHeldAnywhere + gml::script::kMbRight, forward_left_held},
    // The walk-in level exit (its create is the scene effects').
    {objWalkInExit, gml::kEventDraw, 0, walk_in_exit_draw},
    {objWalkInExit, gml::kEventStep, gml::kStepNormal, walk_in_exit_step},
    {objWalkInExit, gml::kEventOther, gml::kOtherRoomStart, walk_in_exit_room_start},
    {objStagedDecorProp, gml::kEventCreate, 0, create_state_wave_zero},
    // The staged thrower's throw (its create is the decor's random phase).
    {objStagedThrower, gml::kEventStep, gml::kStepNormal, staged_thrower_step},
    {objStagedThrower, gml::kEventOther, gml::kOtherAnimationEnd, staged_thrower_animation_end},
    {objStagedThrower, gml::kEventCreate, 0, random_phase_loop_create},
    // The light spot objLightSpot (321) that the lighting overlay scatters,
    // in its least form.
    {objLightSpot, gml::kEventStep, gml::kStepNormal, objLightSpot_Step},
};

}  // namespace

// Gives the registration the name and the event rows, with the other three tables empty. Some
// objects have just part of their events in these rows, as the comments beside them say: the
// proximity doors share their create and draw, and the walk-in exit's create belongs to the scene
// effects. Before adding a row for such an object, check that the event is not already bound by
// another subsystem's table. The rows have static storage, so they outlive the call.
SubsystemTables animated_props_registrations() { return {"animated_props", kEvents, {}, {}, {}}; }

}  // namespace qwv2
