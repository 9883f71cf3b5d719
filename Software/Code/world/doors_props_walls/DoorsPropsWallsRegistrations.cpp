// The tables of world/doors_props_walls/.
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/AnimationSpeedHandlers.h"
#include "Software/Code/kit/handlers/BumpPropLooks.h"
#include "Software/Code/kit/handlers/CreateWaveZero.h"
#include "Software/Code/kit/handlers/GlowProps.h"
#include "Software/Code/kit/handlers/IdleFrontSpawner.h"
#include "Software/Code/world/doors_props_walls/AnimationStart.h"
#include "Software/Code/kit/handlers/DriftingPuffs.h"
#include "Software/Code/world/doors_props_walls/DoorDraw.h"
#include "Software/Code/world/doors_props_walls/EditorMarkers.h"
#include "Software/Code/world/doors_props_walls/EnemyAlertTrigger.h"
#include "Software/Code/world/doors_props_walls/FlickerGlowProp.h"
#include "Software/Code/world/doors_props_walls/GreenSplash.h"
#include "Software/Code/world/doors_props_walls/HitParticles.h"
#include "Software/Code/kit/handlers/ImpactEffects.h"
#include "Software/Code/world/doors_props_walls/IntermittentAnimProps.h"
#include "Software/Code/world/doors_props_walls/LayerCopy.h"
#include "Software/Code/world/doors_props_walls/LayeredPropDraws.h"
#include "Software/Code/world/doors_props_walls/LayeredProps.h"
#include "Software/Code/world/doors_props_walls/LeggedWalkers.h"
#include "Software/Code/world/doors_props_walls/LinkedStainStrip.h"
#include "Software/Code/world/doors_props_walls/LoopingPropSetups.h"
#include "Software/Code/world/doors_props_walls/MarkerRespawnGore.h"
#include "Software/Code/world/doors_props_walls/MultiFrameProps.h"
#include "Software/Code/world/doors_props_walls/OneWaySwingDoor.h"
#include "Software/Code/kit/handlers/OverlaidStillProps.h"
#include "Software/Code/world/doors_props_walls/ParallaxPanes.h"
#include "Software/Code/world/doors_props_walls/Panes.h"
#include "Software/Code/world/doors_props_walls/PlainSwingDoors.h"
#include "Software/Code/world/doors_props_walls/PropRests.h"
#include "Software/Code/world/doors_props_walls/PropSpeedSetups.h"
#include "Software/Code/world/doors_props_walls/PuffingCompanion.h"
#include "Software/Code/world/doors_props_walls/PulsingGlowSign.h"
#include "Software/Code/world/doors_props_walls/RammerStopTarget.h"
#include "Software/Code/world/doors_props_walls/RandomAngleProp.h"
#include "Software/Code/world/doors_props_walls/SceneTalker.h"
#include "Software/Code/world/doors_props_walls/ScrollingBackdrops.h"
#include "Software/Code/kit/handlers/SelfDraw.h"
#include "Software/Code/world/doors_props_walls/SpeakingProp.h"
#include "Software/Code/world/doors_props_walls/StainStrips.h"
#include "Software/Code/world/doors_props_walls/SwayingBandsOverlay.h"
#include "Software/Code/world/doors_props_walls/SwingDoorModel.h"
#include "Software/Code/world/doors_props_walls/SwingDoorStep.h"
#include "Software/Code/world/doors_props_walls/ThrownPieces.h"
#include "Software/Code/world/doors_props_walls/TimedAnimProps.h"
#include "Software/Code/world/doors_props_walls/TouchStripSpawners.h"
#include "Software/Code/world/doors_props_walls/VariedProps.h"
#include "Software/Code/world/doors_props_walls/WallPieces.h"
#include "Software/Code/world/doors_props_walls/Walls.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// Each row ties one object and one event to the handler that serves it. The third field depends on
// the event: for an alarm it is the alarm's index, for a collision the object being met, and for a
// step or other event its sub-kind. So objPuffingCompanion runs front_spawn_alarm on alarm 0 but
// start_anim_eighth_speed on alarm 1. An object's rows can lie far apart, as with
// objDarkenOverlay, whose draw and create sit in different groups, so search the whole table
// before changing one. Many handlers are shared: an edit to swing_door_b_push also reaches
// objPlainSwingDoorC.
constexpr EventEntry kDoorsPropsWallsEvents[] = {
    // The swinging doors: horizontal kinds (A, A mirrored).
    {objSwingDoorA, gml::kEventCreate, 0, swing_door_create_h},
    {objSwingDoorAKind946, gml::kEventCreate, 0, swing_door_create_h},
    {objSwingDoorAKind952, gml::kEventCreate, 0, swing_door_create_h},
    {objSwingDoorAKind1069, gml::kEventCreate, 0, swing_door_create_h},
    {objSwingDoorAMirrored, gml::kEventCreate, 0, swing_door_create_h},
    {objSwingDoorA, gml::kEventStep, gml::kStepNormal, swing_door_a_step},
    {objSwingDoorAKind946, gml::kEventStep, gml::kStepNormal, swing_door_a_step},
    {objSwingDoorAKind952, gml::kEventStep, gml::kStepNormal, swing_door_a_step},
    {objSwingDoorAKind1069, gml::kEventStep, gml::kStepNormal, swing_door_a_step},
    {objSwingDoorAMirrored, gml::kEventStep, gml::kStepNormal, swing_door_a_mirrored_step},
    {objSwingDoorA, gml::kEventCollision, objPlayerParent, swing_door_a_push},
    {objSwingDoorAKind946, gml::kEventCollision, objPlayerParent, swing_door_a_push},
    {objSwingDoorAKind952, gml::kEventCollision, objPlayerParent, swing_door_a_push},
    {objSwingDoorAKind1069, gml::kEventCollision, objPlayerParent, swing_door_a_push},
    {objSwingDoorAMirrored, gml::kEventCollision, objPlayerParent, swing_door_a_mirrored_push},
    {objSwingDoorA, gml::kEventCollision, objDoorPusher, swing_door_a_pusher_contact},
    {objSwingDoorAKind946, gml::kEventCollision, objDoorPusher, swing_door_a_pusher_contact},
    {objSwingDoorAKind952, gml::kEventCollision, objDoorPusher, swing_door_a_pusher_contact},
    {objSwingDoorAKind1069, gml::kEventCollision, objDoorPusher, swing_door_a_pusher_contact},
    {objSwingDoorAMirrored, gml::kEventCollision, objDoorPusher, swing_door_a_mirrored_pusher_contact},
    // The swinging doors: vertical kinds (B, B mirrored).
    {objSwingDoorB, gml::kEventCreate, 0, swing_door_create_v},
    {objSwingDoorBKind1068, gml::kEventCreate, 0, swing_door_create_v},
    {objSwingDoorBKind2102, gml::kEventCreate, 0, swing_door_create_v},
    {objSwingDoorBMirrored, gml::kEventCreate, 0, swing_door_create_v},
    {objSwingDoorB, gml::kEventStep, gml::kStepNormal, swing_door_b_step},
    {objSwingDoorBKind1068, gml::kEventStep, gml::kStepNormal, swing_door_b_step},
    {objSwingDoorBKind2102, gml::kEventStep, gml::kStepNormal, swing_door_b_step},
    {objSwingDoorBMirrored, gml::kEventStep, gml::kStepNormal, swing_door_b_mirrored_step},
    {objSwingDoorB, gml::kEventCollision, objPlayerParent, swing_door_b_push},
    {objSwingDoorBKind1068, gml::kEventCollision, objPlayerParent, swing_door_b_push},
    {objSwingDoorBKind2102, gml::kEventCollision, objPlayerParent, swing_door_b_push},
    {objSwingDoorBMirrored, gml::kEventCollision, objPlayerParent, swing_door_b_mirrored_push},
    {objSwingDoorB, gml::kEventCollision, objDoorPusher, door_pusher_contact},
    {objSwingDoorBKind1068, gml::kEventCollision, objDoorPusher, door_pusher_contact},
    {objSwingDoorBKind2102, gml::kEventCollision, objDoorPusher, door_pusher_contact},
    {objSwingDoorBMirrored, gml::kEventCollision, objDoorPusher, swing_door_b_mirrored_pusher_contact},
    // The plain doors.
    {objPlainSwingDoorA, gml::kEventCreate, 0, plain_door_create},
    {objPlainSwingDoorB, gml::kEventCreate, 0, plain_door_create},
    {objPlainSwingDoorA, gml::kEventStep, gml::kStepNormal, plain_door_step},
    {objPlainSwingDoorB, gml::kEventStep, gml::kStepNormal, plain_door_step},
    {objPlainSwingDoorC, gml::kEventStep, gml::kStepNormal, plain_door_step},
    {objPlainSwingDoorA, gml::kEventCollision, objPlayerParent, plain_door_push_a},
    {objPlainSwingDoorB, gml::kEventCollision, objPlayerParent, plain_door_push_b},
    {objPlainSwingDoorC, gml::kEventCollision, objPlayerParent, swing_door_b_push},
    {objPlainSwingDoorA, gml::kEventCollision, objDoorPusher, door_pusher_contact},
    {objPlainSwingDoorB, gml::kEventCollision, objDoorPusher, door_pusher_contact},
    {objPlainSwingDoorC, gml::kEventCollision, objDoorPusher, door_pusher_contact},
    {objPlainSwingDoorC, gml::kEventCreate, 0, plain_door_c_create},
    // The one-way door.
    {objOneWaySwingDoor, gml::kEventCreate, 0, swing_door_create_v},
    {objOneWaySwingDoor, gml::kEventStep, gml::kStepNormal, one_way_door_step},
    {objOneWaySwingDoor, gml::kEventCollision, objPlayerParent, one_way_door_push},
    {objOneWaySwingDoor, gml::kEventCollision, objDoorPusher, door_pusher_contact},
    // (end of the doors' block)

    // Walls, wall-side pieces, panes and effects: below this line.
    // The 29 wall kinds.
    {objWallKind7, gml::kEventCreate, 0, wall_create},
    {objWallKind7, gml::kEventDraw, 0, wall_draw},
    {objWallKind8, gml::kEventCreate, 0, wall_create},
    {objWallKind8, gml::kEventDraw, 0, wall_draw},
    {objWall, gml::kEventCreate, 0, wall_create},
    {objWall, gml::kEventDraw, 0, wall_draw},
    {objWallKind31, gml::kEventCreate, 0, wall_create},
    {objWallKind31, gml::kEventDraw, 0, wall_draw},
    {objWallKind32, gml::kEventCreate, 0, wall_create},
    {objWallKind32, gml::kEventDraw, 0, wall_draw},
    {objWallKind33, gml::kEventCreate, 0, wall_create},
    {objWallKind33, gml::kEventDraw, 0, wall_draw},
    {objWallKind34, gml::kEventCreate, 0, wall_create},
    {objWallKind34, gml::kEventDraw, 0, wall_draw},
    {objWallKind53, gml::kEventCreate, 0, wall_create},
    {objWallKind53, gml::kEventDraw, 0, wall_draw},
    {objWallKind54, gml::kEventCreate, 0, wall_create},
    {objWallKind54, gml::kEventDraw, 0, wall_draw},
    {objWallKind55, gml::kEventCreate, 0, wall_create},
    {objWallKind55, gml::kEventDraw, 0, wall_draw},
    {objWallKind56, gml::kEventCreate, 0, wall_create},
    {objWallKind56, gml::kEventDraw, 0, wall_draw},
    {objWallKind101, gml::kEventCreate, 0, wall_create},
    {objWallKind101, gml::kEventDraw, 0, wall_draw},
    {objWallKind102, gml::kEventCreate, 0, wall_create},
    {objWallKind102, gml::kEventDraw, 0, wall_draw},
    {objWallKind675, gml::kEventCreate, 0, wall_create},
    {objWallKind675, gml::kEventDraw, 0, wall_draw},
    {objWallKind676, gml::kEventCreate, 0, wall_create},
    {objWallKind676, gml::kEventDraw, 0, wall_draw},
    {objWallKind677, gml::kEventCreate, 0, wall_create},
    {objWallKind677, gml::kEventDraw, 0, wall_draw},
    {objWallKind678, gml::kEventCreate, 0, wall_create},
    {objWallKind678, gml::kEventDraw, 0, wall_draw},
    {objWallKind950, gml::kEventCreate, 0, wall_create},
    {objWallKind950, gml::kEventDraw, 0, wall_draw},
    {objWallKind951, gml::kEventCreate, 0, wall_create},
    {objWallKind951, gml::kEventDraw, 0, wall_draw},
    {objWallKind986, gml::kEventCreate, 0, wall_create},
    {objWallKind986, gml::kEventDraw, 0, wall_draw},
    {objWallKind1259, gml::kEventCreate, 0, wall_create},
    {objWallKind1259, gml::kEventDraw, 0, wall_draw},
    {objWallKind1260, gml::kEventCreate, 0, wall_create},
    {objWallKind1260, gml::kEventDraw, 0, wall_draw},
    {objWallKind1271, gml::kEventCreate, 0, wall_create},
    {objWallKind1271, gml::kEventDraw, 0, wall_draw},
    {objWallKind1272, gml::kEventCreate, 0, wall_create},
    {objWallKind1272, gml::kEventDraw, 0, wall_draw},
    {objWallKind1724, gml::kEventCreate, 0, wall_create},
    {objWallKind1724, gml::kEventDraw, 0, wall_draw},
    {objWallKind1725, gml::kEventCreate, 0, wall_create},
    {objWallKind1725, gml::kEventDraw, 0, wall_draw},
    {objWallKind1726, gml::kEventCreate, 0, wall_create},
    {objWallKind1726, gml::kEventDraw, 0, wall_draw},
    {objWallKind1762, gml::kEventCreate, 0, wall_create},
    {objWallKind1762, gml::kEventDraw, 0, wall_draw},
    {objWallKind1763, gml::kEventCreate, 0, wall_create},
    {objWallKind1763, gml::kEventDraw, 0, wall_draw},

    // Wall-side pieces.
    {objWallShadowPatch, gml::kEventCreate, 0, wall_piece_create},
    {objWallShadowPatch, gml::kEventDraw, 0, shadow_only_draw},
    {objWallEdgePiece, gml::kEventCreate, 0, wall_piece_create},

    // Breakable panes (the glints their bursts make are the set pieces').
    {objSolidObstacle, gml::kEventStep, gml::kStepNormal, pane_step},
    {objSolidObstacle, gml::kEventAlarm, 0, pane_shatter_alarm},
    {objSolidObstacle, gml::kEventDraw, 0, pane_draw},
    {objPaneVertical, gml::kEventCreate, 0, pane_vertical_create},
    {objPaneVertical, gml::kEventStep, gml::kStepNormal, pane_step},
    {objPaneVertical, gml::kEventAlarm, 0, pane_shatter_alarm},
    {objPaneVertical, gml::kEventDraw, 0, draw_nothing},
    {objPaneHorizontal, gml::kEventCreate, 0, pane_horizontal_create},
    {objPaneHorizontal, gml::kEventStep, gml::kStepNormal, pane_step},
    {objPaneHorizontal, gml::kEventAlarm, 0, pane_shatter_alarm},
    {objPaneHorizontal, gml::kEventDraw, 0, draw_nothing},
    {objSolidObstacleAlt, gml::kEventStep, gml::kStepNormal, pane_step},
    {objSolidObstacleAlt, gml::kEventAlarm, 0, long_pane_shatter_alarm},
    {objSolidObstacleAlt, gml::kEventDraw, 0, bump_prop_draw},

    // Impact puffs, sparks and glints.
    {objShotImpactEffect, gml::kEventCreate, 0, shot_impact_effect_create},
    {objShotImpactEffect, gml::kEventStep, gml::kStepNormal, shot_impact_effect_step},
    {objImpactSpark, gml::kEventCreate, 0, impact_spark_create},
    {objImpactSpark, gml::kEventStep, gml::kStepNormal, impact_spark_step},
    {objImpactSpark, gml::kEventDraw, 0, draw_nothing},
    {objGlintEffect, gml::kEventCreate, 0, glint_effect_create},

    // Hit particles.
    {objHitParticle, gml::kEventCreate, 0, hit_particle_create},
    {objHitParticle, gml::kEventStep, gml::kStepNormal, hit_particle_step},
    {objHitParticle, gml::kEventAlarm, 0, particle_stop_alarm},
    {objHitSpray, gml::kEventCreate, 0, hit_spray_create},
    {objHitSpray, gml::kEventStep, gml::kStepNormal, hit_spray_step},
    {objHitSpray, gml::kEventAlarm, 0, particle_stop_alarm},

    // Thrown, spinning and falling pieces.
    {objEjectedCasing, gml::kEventCreate, 0, casing_create},
    {objEjectedCasing, gml::kEventStep, gml::kStepNormal, spin_by_vspeed_step},
    {objBreakFragment, gml::kEventCreate, 0, fragment_create},
    {objBreakFragment, gml::kEventStep, gml::kStepNormal, spin_by_vspeed_step},
    {objLingeringFragment, gml::kEventCreate, 0, fragment_create},
    {objLingeringFragment, gml::kEventStep, gml::kStepNormal, spin_by_vspeed_step},
    {objSpinningDroppedWeapon, gml::kEventCreate, 0, spinning_weapon_create},
    {objSpinningDroppedWeapon, gml::kEventStep, gml::kStepNormal, spinning_weapon_step},
    {objTossedItem, gml::kEventCreate, 0, tossed_item_create},
    {objTossedItem, gml::kEventStep, gml::kStepNormal, tossed_item_step},
    {objFallingWeaponBundle, gml::kEventCreate, 0, weapon_bundle_create},
    {objFallingWeaponBundle, gml::kEventStep, gml::kStepNormal, weapon_bundle_step},
    {objFallingWeaponBundle, gml::kEventDraw, 0, weapon_bundle_draw},

    // Drifting smoke puffs.
    {objDriftingPuff, gml::kEventCreate, 0, drifting_puff_create},
    {objDriftingPuff, gml::kEventStep, gml::kStepNormal, puff_step},
    {objDriftingPuff, gml::kEventDraw, 0, drifting_puff_draw},

    // The player alarm trigger, and the eighth-speed animation start of its
    // users: creates, alarms 0 and alarms 1.
    {objPlayerAlarmTrigger, gml::kEventCreate, 0, player_alarm_trigger_create},
    {objPlayerAlarmTrigger, gml::kEventAlarm, 0, player_alarm_trigger_alarm},
    {object_157, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_160, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_268, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_286, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_287, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_288, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_293, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_295, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_306, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_854, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_1000, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_1002, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_1005, gml::kEventCreate, 0, start_anim_eighth_speed},
    {objSceneTalker, gml::kEventCreate, 0, start_anim_eighth_speed},
    {objSceneTalker, gml::kEventStep, gml::kStepNormal, scene_talker_step},
    {objSpeakingProp, gml::kEventCreate, 0, start_anim_eighth_speed},
    {objSpeakingProp, gml::kEventStep, gml::kStepNormal, speaking_prop_step},
    {objIdleCycleProp, gml::kEventCreate, 0, start_anim_eighth_speed},
    {objDirectorSceneFigureB, gml::kEventCreate, 0, start_anim_eighth_speed},
    {objDirectorSceneFigureD, gml::kEventCreate, 0, start_anim_eighth_speed},
    {objTriggerSceneFigureA, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_1706, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_1707, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_1862, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_1978, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_2166, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_2193, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_2249, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_2302, gml::kEventCreate, 0, start_anim_eighth_speed},
    {object_306, gml::kEventAlarm, 0, start_anim_eighth_speed},
    {object_306, gml::kEventOther, gml::kOtherAnimationEnd, resting_anim_prop_animation_end},
    {object_854, gml::kEventAlarm, 0, start_anim_eighth_speed},
    {object_854, gml::kEventOther, gml::kOtherAnimationEnd, resting_anim_prop_animation_end},
    {objIdleCycleProp, gml::kEventAlarm, 0, start_anim_eighth_speed},
    {objIdleCycleProp, gml::kEventOther, gml::kOtherAnimationEnd, idle_cycle_rest},
    {objDirectorSceneFigureD, gml::kEventAlarm, 0, start_anim_eighth_speed},
    {objDirectorSceneFigureD, gml::kEventOther, gml::kOtherAnimationEnd, resting_anim_prop_animation_end},
    {objTriggerSceneFigureA, gml::kEventAlarm, 0, start_anim_eighth_speed},
    {objTriggerSceneFigureA, gml::kEventOther, gml::kOtherAnimationEnd, resting_anim_prop_animation_end},
    {objPuffingCompanion, gml::kEventAlarm, 1, start_anim_eighth_speed},

    // The decor props: the editor markers, the
    // turned, glowing, multi-frame, looping, intermittent, timed, layered and
    // varied props, the arrow marker, respawn placeholder and gore bursts,
    // and the scrolling backdrops. (Their shadowed draws and still creates
    // are in the level objects' and static props' tables.)
    // Editor markers.
    {objEditorPlayerMarker, gml::kEventCreate, 0, editor_marker_create},
    {objEditorVehicleMarker, gml::kEventCreate, 0, editor_marker_create},
    // The randomly turned still prop.
    {objRandomAngleProp, gml::kEventCreate, 0, random_angle_prop_create},
    // The flickering glow prop.
    {objFlickerGlowProp, gml::kEventCreate, 0, glow_prop_create},
    {objFlickerGlowProp, gml::kEventDraw, 0, glow_prop_draw},
    // Multi-frame draws, spun and glinting props, the vanishing walker's draw.
    {object_136, gml::kEventCreate, 0, spun_still_prop_create},
    {object_138, gml::kEventCreate, 0, spun_still_prop_create},
    {object_1258, gml::kEventCreate, 0, spun_still_prop_create},
    {object_1438, gml::kEventCreate, 0, spun_still_prop_create},
    {object_1560, gml::kEventStep, gml::kStepNormal, glinting_prop_step},
    {object_1563, gml::kEventStep, gml::kStepNormal, glinting_prop_step},
    {object_1898, gml::kEventDraw, 0, shadowed_second_frame_draw},
    {object_1920, gml::kEventDraw, 0, shadowed_second_frame_draw},
    {object_1928, gml::kEventDraw, 0, shadowed_second_frame_draw},
    {objLayeredFrameProp1908, gml::kEventDraw, 0, layered_frame_draw},
    {object_1905, gml::kEventDraw, 0, stacked_frame_draw},
    {object_1921, gml::kEventDraw, 0, stacked_frame_draw},
    {object_1922, gml::kEventDraw, 0, stacked_frame_draw},
    {objDoubleShadowedProp, gml::kEventDraw, 0, double_shadowed_draw},
    {objSceneWalkerAlt, gml::kEventDraw, 0, vanishing_walker_draw},
    // The arrow marker, the respawn placeholder and the gore bursts.
    {objArrowMarker, gml::kEventCreate, 0, arrow_marker_create},
    {objArrowMarker, gml::kEventDraw, 0, arrow_marker_draw},
    {objRespawnPlaceholder, gml::kEventAlarm, 0, respawn_placeholder_alarm},
    {object_1871, gml::kEventCreate, 0, gore_burst_create},
    {object_1872, gml::kEventCreate, 0, gore_burst_create},
    {object_1873, gml::kEventCreate, 0, gore_burst_create},
    // Looping props, the translucent prop and the pausing props' animation end.
    {objQuarterSpeedLoopProp, gml::kEventCreate, 0, quarter_speed_loop_create},
    {object_1678, gml::kEventCreate, 0, half_speed_loop_create},
    {object_1682, gml::kEventCreate, 0, half_speed_loop_create},
    {object_827, gml::kEventCreate, 0, slow_loop_create},
    {object_1663, gml::kEventCreate, 0, slow_loop_create},
    {object_1664, gml::kEventCreate, 0, slow_loop_create},
    {object_1665, gml::kEventCreate, 0, slow_loop_create},
    {object_1666, gml::kEventCreate, 0, slow_loop_create},
    {objFifthSpeedLoopProp, gml::kEventCreate, 0, fifth_speed_loop_create},
    {objTenthSpeedLoopProp, gml::kEventCreate, 0, tenth_speed_loop_create},
    {objTranslucentProp, gml::kEventCreate, 0, translucent_prop_create},
    {objTranslucentProp, gml::kEventDraw, 0, draw_self_handler},
    // Parallax panes.
    {objParallaxPane, gml::kEventCreate, 0, parallax_pane_create},
    {objParallaxPane, gml::kEventDraw, 0, parallax_pane_draw},
    {objFramedParallaxPane, gml::kEventDraw, 0, framed_parallax_pane_draw},
    {objRammerStopTarget, gml::kEventCreate, 0, parallax_pane_create},
    {objRammerStopTarget, gml::kEventStep, gml::kStepNormal, rammer_stop_target_step},
    // Scrolling backdrops.
    {objScrollingBackdrop, gml::kEventDraw, 0, scrolling_backdrop_draw},
    {objScrollingBackdropBars, gml::kEventDraw, 0, scrolling_backdrop_bars_draw},
    {objScrollingBackdropBars, gml::kEventCreate, 0, create_wave_zero},
    // Intermittent animation props.
    {objFidgetingProp, gml::kEventCreate, 0, fidgeting_prop_create},
    {objFidgetingProp, gml::kEventAlarm, 0, fidgeting_prop_alarm},
    {objFidgetingProp, gml::kEventOther, gml::kOtherAnimationEnd, fidgeting_prop_animation_end},
    {objOccasionalAnimPropA, gml::kEventCreate, 0, occasional_anim_create_a},
    {objDelayedAnimProp, gml::kEventCreate, 0, occasional_anim_create_a},
    {objDelayedLoopProp, gml::kEventAlarm, 0, delayed_loop_prop_alarm},
    {objOccasionalAnimPropA, gml::kEventAlarm, 0, occasional_anim_alarm_a},
    {objOccasionalAnimPropB, gml::kEventCreate, 0, occasional_anim_create_b},
    {objOccasionalAnimPropB, gml::kEventAlarm, 0, occasional_anim_alarm_b},
    {objShortPauseAnimProp, gml::kEventOther, gml::kOtherAnimationEnd, short_pause_animation_end},
    {objShortPauseAnimProp, gml::kEventCreate, 0, random_phase_loop_create},
    {objShortPauseAnimProp, gml::kEventAlarm, 0, animate_015},
    {object_2114, gml::kEventCreate, 0, random_phase_loop_create},
    {object_2116, gml::kEventCreate, 0, random_phase_loop_create},
    {object_2120, gml::kEventCreate, 0, random_phase_loop_create},
    {object_2124, gml::kEventCreate, 0, random_phase_loop_create},
    {object_2187, gml::kEventCreate, 0, random_phase_loop_create},
    {objSceneSpriteShuffleProp, gml::kEventCreate, 0, scene_shuffle_prop_create},
    {objSceneSpriteShuffleProp, gml::kEventOther, gml::kOtherAnimationEnd, scene_shuffle_prop_animation_end},
    // Prop set-ups with speeds, phases and paired parts.
    {objFastRandomPhaseProp, gml::kEventCreate, 0, fast_random_phase_create},
    {objSlowRandomPhasePropA, gml::kEventCreate, 0, slow_random_phase_create_a},
    {objSlowRandomPhasePropB, gml::kEventCreate, 0, slow_random_phase_create_b},
    {objEighthSpeedAnimProp, gml::kEventCreate, 0, eighth_speed_anim_create},
    {object_67, gml::kEventCreate, 0, plain_half_speed_create},
    {object_241, gml::kEventCreate, 0, plain_half_speed_create},
    {object_283, gml::kEventCreate, 0, plain_half_speed_create},
    {object_806, gml::kEventCreate, 0, plain_half_speed_create},
    {object_1129, gml::kEventCreate, 0, plain_half_speed_create},
    {object_1132, gml::kEventCreate, 0, plain_half_speed_create},
    {object_1219, gml::kEventCreate, 0, plain_half_speed_create},
    {object_1543, gml::kEventCreate, 0, plain_half_speed_create},
    {object_1729, gml::kEventCreate, 0, plain_half_speed_create},
    {object_1887, gml::kEventCreate, 0, plain_half_speed_create},
    {object_1910, gml::kEventCreate, 0, plain_half_speed_create},
    {object_2159, gml::kEventCreate, 0, plain_half_speed_create},
    {object_1379, gml::kEventCreate, 0, plain_half_speed_create},
    {object_1489, gml::kEventCreate, 0, plain_half_speed_create},
    {object_1492, gml::kEventCreate, 0, plain_half_speed_create},
    {objEnemyAlertTrigger, gml::kEventCreate, 0, plain_half_speed_create},
    {objEnemyAlertTrigger, gml::kEventCollision, objPlayerParent, prop_player_contact},
    {object_1446, gml::kEventCreate, 0, random_still_frame_create},
    {object_1447, gml::kEventCreate, 0, random_still_frame_create},
    {object_1448, gml::kEventCreate, 0, random_still_frame_create},
    {object_1449, gml::kEventCreate, 0, random_still_frame_create},
    {object_1450, gml::kEventCreate, 0, random_still_frame_create},
    {object_1452, gml::kEventCreate, 0, random_still_frame_create},
    {object_1453, gml::kEventCreate, 0, random_still_frame_create},
    {object_1454, gml::kEventCreate, 0, random_still_frame_create},
    {object_1457, gml::kEventCreate, 0, random_still_frame_create},
    {object_1647, gml::kEventCreate, 0, random_still_frame_create},
    {object_1304, gml::kEventCreate, 0, random_still_frame_create},
    {objSpunEightFrameProp, gml::kEventCreate, 0, spun_eight_frame_create},
    {objSpunEightFrameProp, gml::kEventDraw, 0, draw_self_handler},
    {objTranslucentStillProp, gml::kEventCreate, 0, translucent_still_create},
    {objPairedPropA, gml::kEventCreate, 0, paired_prop_create_a},
    {objPairedPropB, gml::kEventCreate, 0, paired_prop_create_b},
    {objSceneAnimatedProp, gml::kEventCreate, 0, scene_animated_prop_create},
    // Timed animation props.
    {objIntermittentAnimProp, gml::kEventCreate, 0, intermittent_anim_create},
    {objIntermittentAnimProp, gml::kEventAlarm, 0, intermittent_anim_alarm},
    {objPuffingProp, gml::kEventCreate, 0, puffing_prop_create},
    {objPuffingProp, gml::kEventAlarm, 0, puffing_prop_alarm},
    {objPuffingProp, gml::kEventOther, gml::kOtherAnimationEnd, puffing_prop_animation_end},
    // Layered prop draws, and the plain draw of its 43 users.
    {object_89, gml::kEventDraw, 0, draw_self_handler},
    {object_703, gml::kEventDraw, 0, draw_self_handler},
    {object_732, gml::kEventDraw, 0, draw_self_handler},
    {object_733, gml::kEventDraw, 0, draw_self_handler},
    {object_734, gml::kEventDraw, 0, draw_self_handler},
    {object_740, gml::kEventDraw, 0, draw_self_handler},
    {object_789, gml::kEventDraw, 0, draw_self_handler},
    {objBandOverlayA, gml::kEventDraw, 0, draw_self_handler},
    {object_1098, gml::kEventDraw, 0, draw_self_handler},
    {object_1099, gml::kEventDraw, 0, draw_self_handler},
    {object_1121, gml::kEventDraw, 0, draw_self_handler},
    {object_1602, gml::kEventDraw, 0, draw_self_handler},
    {object_1685, gml::kEventDraw, 0, draw_self_handler},
    {object_1712, gml::kEventDraw, 0, draw_self_handler},
    {object_1753, gml::kEventDraw, 0, draw_self_handler},
    {object_1754, gml::kEventDraw, 0, draw_self_handler},
    {object_1755, gml::kEventDraw, 0, draw_self_handler},
    {object_1945, gml::kEventDraw, 0, draw_self_handler},
    {object_1975, gml::kEventDraw, 0, draw_self_handler},
    {object_1994, gml::kEventDraw, 0, draw_self_handler},
    {object_1995, gml::kEventDraw, 0, draw_self_handler},
    {object_1997, gml::kEventDraw, 0, draw_self_handler},
    {object_1998, gml::kEventDraw, 0, draw_self_handler},
    {object_2095, gml::kEventDraw, 0, draw_self_handler},
    {object_2150, gml::kEventDraw, 0, draw_self_handler},
    {object_2151, gml::kEventDraw, 0, draw_self_handler},
    {object_2156, gml::kEventDraw, 0, draw_self_handler},
    {object_2234, gml::kEventDraw, 0, draw_self_handler},
    {object_1757, gml::kEventDraw, 0, deep_shadow_draw},
    {object_1758, gml::kEventDraw, 0, deep_shadow_draw},
    {objSparkBurstProp, gml::kEventDraw, 0, deep_shadow_draw},
    {objDeepShadowAnimProp, gml::kEventDraw, 0, deep_shadow_draw},
    {objDeepShadowAnimProp, gml::kEventCreate, 0, deep_shadow_anim_create},
    {objOverlaidProp, gml::kEventDraw, 0, overlaid_prop_draw},
    {object_843, gml::kEventDraw, 0, overlaid_prop_draw_b},
    {object_899, gml::kEventDraw, 0, overlaid_prop_draw_c},
    {objTopFrameProp, gml::kEventDraw, 0, top_frame_draw},
    {objTranslucentTopProp, gml::kEventDraw, 0, translucent_top_draw},
    {objFaintBaseProp, gml::kEventDraw, 0, faint_base_draw},
    {objDarkenOverlay, gml::kEventDraw, 0, darken_overlay_draw},
    // Props varied at creation.
    {objMirroredProp, gml::kEventCreate, 0, mirrored_prop_create},
    {objHalfSpeedAnimProp816, gml::kEventCreate, 0, half_speed_anim_create},
    {object_1781, gml::kEventCreate, 0, half_speed_phase_create},
    {object_1782, gml::kEventCreate, 0, half_speed_phase_create},
    {object_1783, gml::kEventCreate, 0, half_speed_phase_create},
    {object_1786, gml::kEventCreate, 0, half_speed_phase_create},
    {object_1787, gml::kEventCreate, 0, half_speed_phase_create},
    {objSlowAnimProp, gml::kEventCreate, 0, slow_anim_create},
    {objRandomPhaseAnimProp, gml::kEventCreate, 0, random_phase_anim_create},
    {object_1715, gml::kEventCreate, 0, random_phase_anim_create_b},
    {object_684, gml::kEventCreate, 0, random_frame_create},
    {object_685, gml::kEventCreate, 0, random_frame_create},
    {object_687, gml::kEventCreate, 0, random_frame_create},
    {object_690, gml::kEventCreate, 0, random_frame_create},
    {object_714, gml::kEventCreate, 0, random_frame_create},
    {object_736, gml::kEventCreate, 0, random_frame_create},
    {object_123, gml::kEventCreate, 0, two_state_create},
    {object_152, gml::kEventCreate, 0, two_state_create},
    {object_153, gml::kEventCreate, 0, two_state_create},
    {object_154, gml::kEventCreate, 0, two_state_create},
    {object_155, gml::kEventCreate, 0, two_state_create},
    {objRoomVariantProp, gml::kEventCreate, 0, room_variant_create},
    {objTiltedRandomFrameProp, gml::kEventCreate, 0, tilted_random_frame_create},
    {objJitteredProp, gml::kEventCreate, 0, jittered_prop_create},
    {objSpunProp2163, gml::kEventCreate, 0, spun_prop_create},
    {objRandomSpriteProp, gml::kEventCreate, 0, random_sprite_create},
    {objKnockableProp, gml::kEventCreate, 0, tilt_jitter_create},
    {objLayeredProp, gml::kEventCreate, 0, tilt_jitter_create},
    {object_1764, gml::kEventCreate, 0, tilt_jitter_create},
    // Surfaces and figures: the swaying bands overlay, the stain strips, the
    // green splash and silhouette layer, the layered props, overlays and
    // room snapshot, the touch strip spawners, the walking characters with
    // legs, the legged scene figure and overlaid still props, and the
    // puffing companion.
    {objSwayingBandsOverlay, gml::kEventCreate, 0, overlay_create},
    {objSwayingBandsOverlay, gml::kEventStep, gml::kStepNormal, overlay_step},
    {objSwayingBandsOverlay, gml::kEventDraw, 0, overlay_draw},
    {objSwayingBandsOverlay, gml::kEventOther, gml::kOtherRoomStart, draw_nothing},
    {objSwayingBandsOverlay, gml::kEventOther, gml::kOtherRoomEnd, layer_copy_free_handler},
    {objSwayingBandsOverlay, gml::kEventDestroy, 0, layer_copy_free_handler},
    {objStillStainStrip, gml::kEventCreate, 0, stain_strip_create},
    {objStillStainStrip, gml::kEventStep, gml::kStepNormal, still_stain_strip_step},
    {objStillStainStrip, gml::kEventDraw, 0, still_stain_strip_draw},
    {objStillStainStrip, gml::kEventOther, gml::kOtherRoomStart, stain_strip_room_start},
    {objStillStainStrip, gml::kEventOther, gml::kOtherRoomEnd, stain_strip_room_end},
    {objStillStainStrip, gml::kEventDestroy, 0, layer_copy_free_handler},
    {objFlowingStainStrip, gml::kEventCreate, 0, stain_strip_create},
    {objFlowingStainStrip, gml::kEventStep, gml::kStepNormal, flowing_stain_strip_step},
    {objFlowingStainStrip, gml::kEventDraw, 0, flowing_stain_strip_draw},
    {objFlowingStainStrip, gml::kEventOther, gml::kOtherRoomStart, stain_strip_room_start},
    {objFlowingStainStrip, gml::kEventOther, gml::kOtherRoomEnd, stain_strip_room_end},
    {objFlowingStainStrip, gml::kEventDestroy, 0, layer_copy_free_handler},
    {objLinkedStainStrip, gml::kEventCreate, 0, linked_stain_strip_create},
    {objLinkedStainStrip, gml::kEventStep, gml::kStepNormal, linked_stain_strip_step},
    {objLinkedStainStrip, gml::kEventDraw, 0, linked_stain_strip_draw},
    {objLinkedStainStrip, gml::kEventOther, gml::kOtherRoomStart, stain_strip_room_start},
    {objLinkedStainStrip, gml::kEventOther, gml::kOtherRoomEnd, linked_stain_strip_room_end},
    {objLinkedStainStrip, gml::kEventDestroy, 0, layer_copy_free_handler},
    {objGreenSplash, gml::kEventCreate, 0, green_splash_create},
    {objGreenSplash, gml::kEventStep, gml::kStepNormal, green_splash_step},
    {objGreenSplash, gml::kEventDraw, 0, green_splash_draw},
    {objSilhouetteLayer, gml::kEventDraw, 0, silhouette_layer_draw},
    {objOffsetFramePropBase, gml::kEventCreate, 0, offset_frame_base_create},
    {objOffsetFrameProp, gml::kEventDraw, 0, offset_frame_draw},
    {objOffsetFramePropB, gml::kEventDraw, 0, offset_frame_draw_b},
    {objUnderlaidProp, gml::kEventDraw, 0, underlaid_prop_draw},
    {objStackedPropA, gml::kEventCreate, 0, three_layer_create},
    {objStackedPropA, gml::kEventDraw, 0, three_layer_draw},
    {objStackedPropB, gml::kEventCreate, 0, three_layer_create},
    {objStackedPropB, gml::kEventDraw, 0, three_layer_draw},
    {objStackedPropC, gml::kEventCreate, 0, three_layer_create},
    {objStackedPropC, gml::kEventDraw, 0, three_layer_draw},
    {object_1509, gml::kEventCreate, 0, three_layer_create},
    {object_1509, gml::kEventDraw, 0, three_layer_draw},
    {objPlainDarkenOverlay, gml::kEventCreate, 0, phase_light_create},
    {objPlainDarkenOverlay, gml::kEventDraw, 0, plain_darken_overlay_draw},
    {object_106, gml::kEventCreate, 0, phase_light_create},
    {objDarkenOverlay, gml::kEventCreate, 0, phase_light_create},
    {objGlowPropHidden, gml::kEventCreate, 0, phase_light_create},
    {objGlowPropHidden, gml::kEventDraw, 0, glow_prop_nothing},
    {objGlowPropOlive, gml::kEventCreate, 0, phase_light_create},
    {objGlowPropOlive, gml::kEventDraw, 0, objGlowPropOlive_Draw},
    {objPulsingGlowSign, gml::kEventCreate, 0, phase_light_create},
    {objPulsingGlowSign, gml::kEventDraw, 0, pulsing_glow_sign_draw},
    {objRoomSnapshot, gml::kEventDraw, 0, room_snapshot_draw},
    {objShortTouchStripSpawner, gml::kEventCreate, 0, short_touch_strip_create},
    {objTouchStripSpawner, gml::kEventCreate, 0, touch_strip_create},
    {objFollowerCharacter, gml::kEventCreate, 0, follower_create},
    {objFollowerCharacter, gml::kEventStep, gml::kStepNormal, follower_step},
    {objFollowerCharacter, gml::kEventDraw, 0, follower_draw},
    {objLeggedFigure, gml::kEventCreate, 0, legged_figure_create},
    {objLeggedFigure, gml::kEventDraw, 0, legged_figure_draw},
    {objPathWalker, gml::kEventStep, gml::kStepNormal, path_walker_step},
    {objPathWalker, gml::kEventDraw, 0, path_walker_draw},
    {objBaseFrameTopShadowProp, gml::kEventDraw, 0, base_frame_top_shadow_draw},
    {objStillOverlaidProp, gml::kEventDraw, 0, still_overlaid_draw},
    {objPuffingCompanion, gml::kEventCreate, 0, puffing_companion_create},
    {objPuffingCompanion, gml::kEventStep, gml::kStepNormal, puffing_companion_step},
    {objPuffingCompanion, gml::kEventDraw, 0, puffing_companion_draw},
    {objPuffingCompanion, gml::kEventOther, gml::kOtherAnimationEnd, puffing_companion_animation_end},
    {objPuffingCompanion, gml::kEventAlarm, 0, front_spawn_alarm},
    // (end of the surfaces and figures)
};

}  // namespace

// The table above has internal linkage, so other source files cannot name it and reach its rows
// through this function instead. It has static storage, so the rows still exist after the call
// returns. The braces fill the result by position: the group's name, then the event rows, then an
// empty third member, which means this group supplies nothing there. A new row in the table needs
// no change here, but a handler it names must be declared by one of the included headers.
SubsystemTables doors_props_walls_registrations() { return {"doors_props_walls", kDoorsPropsWallsEvents, {}}; }

}  // namespace qwv2
