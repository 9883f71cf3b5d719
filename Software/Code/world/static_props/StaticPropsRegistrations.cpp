// The static decor props' tables: so far the props the scene doubles turn,
// shove, fire from or remove, each with the still create and the plain or
// the shadowed draw, and the least forms of the countdown timer and the
// light beacon, the target the weapon-fetch scene wakes, the red pulse and
// the light mask overlay.
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/AnimationSpeedHandlers.h"
#include "Software/Code/kit/handlers/DirectionShadowDraw.h"
#include "Software/Code/kit/handlers/GlowProps.h"
#include "Software/Code/kit/handlers/SelfDraw.h"
#include "Software/Code/kit/handlers/SurfaceRoomEnd.h"
#include "Software/Code/kit/handlers/ShadowedSelfDraw.h"
#include "Software/Code/kit/handlers/TumblingPieces.h"
#include "Software/Code/kit/handlers/WoundedCrawlers.h"
#include "Software/Code/world/static_props/ApproachTalker.h"
#include "Software/Code/world/static_props/ChosenFrameProps.h"
#include "Software/Code/world/static_props/CountdownTimer.h"
#include "Software/Code/world/static_props/DriftingScenery.h"
#include "Software/Code/world/static_props/EnemyBreakInProp.h"
#include "Software/Code/world/static_props/GorePieceStep.h"
#include "Software/Code/world/static_props/LayeredStaticProps.h"
#include "Software/Code/world/static_props/MultiLayerProps.h"
#include "Software/Code/kit/handlers/ReactingProps.h"
#include "Software/Code/world/static_props/SelfDrawingDecorProps.h"
#include "Software/Code/world/static_props/SetUpLookProps.h"
#include "Software/Code/world/static_props/AmbushCreature.h"
#include "Software/Code/world/static_props/AmmoRefillBox.h"
#include "Software/Code/world/static_props/BloodSpurt.h"
#include "Software/Code/world/static_props/CallingTalkProps.h"
#include "Software/Code/world/static_props/CheckpointTalkZone.h"
#include "Software/Code/world/static_props/EffectLayerRenderers.h"
#include "Software/Code/world/static_props/FallingDebris.h"
#include "Software/Code/world/static_props/FloorMarks.h"
#include "Software/Code/world/static_props/IntroCameraRise.h"
#include "Software/Code/world/static_props/ThrownBodies.h"
#include "Software/Code/world/static_props/LightMaskOverlay.h"
#include "Software/Code/world/static_props/ProximityProp.h"
#include "Software/Code/world/static_props/RoomExitPoint.h"
#include "Software/Code/kit/handlers/SharedPropHandlers.h"
#include "Software/Code/world/static_props/TalkThenLeaveNpc.h"
#include "Software/Code/world/static_props/WakeableTarget.h"
#include "Software/Code/world/static_props/WalkAndTalkPoint.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kStaticPropsEvents[] = {
    {objStrikeTarget, gml::kEventDraw, 0, draw_self_handler},
    // The red pulse over the whole screen (its create, the phase half a turn
    // round, is the one the skies drawn in code share).
    // The light mask overlay; room end frees its mask.
    {objLightMaskOverlay, gml::kEventCreate, 0, light_mask_create},
    {objLightMaskOverlay, gml::kEventStep, gml::kStepNormal, light_mask_step},
    {objLightMaskOverlay, gml::kEventDraw, 0, light_mask_draw},
    {objLightMaskOverlay, gml::kEventOther, gml::kOtherRoomEnd, room_end_free_surface},
    // The approach talker (1317) and the scene talk spots (2000, 2010):
    // their shared still creates, the talker's shadowed draw.
    {objApproachTalker, gml::kEventCreate, 0, scene_prop_create},
    {objApproachTalker, gml::kEventStep, gml::kStepNormal, objApproachTalker_Step},
    // The target the weapon-fetch scene wakes (object 1558): the scene
    // props' still create, the draw over its base, the step once woken and
    // the hit by a player bullet.
    {objWakeableTarget, gml::kEventCreate, 0, scene_prop_create},
    {objWakeableTarget, gml::kEventDraw, 0, wakeable_target_draw},
    {objWakeableTarget, gml::kEventStep, gml::kStepNormal, wakeable_target_step},
    {objWakeableTarget, gml::kEventCollision, objPlayerBullet, wakeable_target_hit},
    // The countdown timer (object 2278) and the skylight exit (object 1775),
    // whose white-out and second glow the HUD's overlays draw.
    {objCountdownTimer, gml::kEventCreate, 0, objCountdownTimer_Create},
    {objCountdownTimer, gml::kEventStep, gml::kStepNormal, objCountdownTimer_Step},
    {objCountdownTimer, gml::kEventDraw, 0, objCountdownTimer_Draw},
    {objSkylightExit, gml::kEventCreate, 0, skylight_exit_create},
    {objSkylightExit, gml::kEventStep, gml::kStepNormal, skylight_exit_step},
    {objSkylightExit, gml::kEventDraw, 0, skylight_exit_draw},
    {objSkylightExit, gml::kEventOther, gml::kOtherRoomEnd, skylight_exit_room_end},
    // The actors of the prop, conversation, character swap and walk-in
    // scenes, moved by their scene controllers only; and the boarding
    // scene's controller, which keeps its state beside the still frame.
    // The idle animated prop (1948): its first rest.
    // The ringing sound stopped when the room ends.
    {objRingingTalkPoint1956, gml::kEventOther, gml::kOtherRoomEnd, ringing_sound_room_end},
    // The still create of the layered and paired props of doors_props_walls,
    // and the animation end that stops the occasional props 1043 and 1039.
    // The still creates of the host conversation's actors (the player actor
    // 944, the props 945 and 947, the partner 948) and of the gunmen's
    // leader 823, in their least forms.
    {objEnemyBreakInProp, gml::kEventCreate, 0, scene_prop_create},
    {objEnemyBreakInProp, gml::kEventStep, gml::kStepNormal, break_in_step},
    // The scene talkers of the crowd and the cleared room, with the scene
    // props' still create too.
    // The title screen's drifting scenery (the title menu draws it).
    {objDriftingScenery, gml::kEventCreate, 0, drifting_scenery_create},
    {objDriftingScenery, gml::kEventStep, gml::kStepNormal, drifting_scenery_step},
    // Still props with chosen frames, tilts and faint frames.
    {objTiltedProp, gml::kEventCreate, 0, tilted_frame_prop_create},
    {objTiltedPropB, gml::kEventCreate, 0, tilted_frame_prop_create},
    {objPresetFrameProp, gml::kEventCreate, 0, preset_frame_prop_create},
    {objPresetFramePropB, gml::kEventCreate, 0, preset_frame_prop_create},
    {objRandomPhaseProp, gml::kEventCreate, 0, random_phase_prop_create},
    {objRandomFrameAngleProp, gml::kEventCreate, 0, random_frame_angle_prop_create},
    {objFrameBelow4Prop, gml::kEventCreate, 0, frame_below_4_prop_create},
    {objOverlaidProp1422, gml::kEventCreate, 0, overlaid_prop_create},
    {objPropOverlay, gml::kEventDraw, 0, prop_overlay_draw},
    {objGhostFrameProp, gml::kEventDraw, 0, ghost_frame_prop_draw},
    {objGhostFrameShadowProp, gml::kEventDraw, 0, ghost_frame_shadow_prop_draw},
    // The reacting and cycling props.
    {objSlidingPiece, gml::kEventCreate, 0, sliding_piece_create},
    {objSlidingPiece, gml::kEventCollision, objWall, sliding_piece_wall_hit},
    {objWallBounceFragment, gml::kEventStep, gml::kStepNormal, flung_piece_step},
    // The props drawn in several layers.
    {objSwayingPartProp, gml::kEventCreate, 0, prop_freeze_glow_phase_create},
    {objSwayingPartProp, gml::kEventDraw, 0, swaying_part_draw},
    {object_1487, gml::kEventCreate, 0, prop_freeze_glow_phase_create},
    {object_1487, gml::kEventDraw, 0, colour_cycle_glow_draw},
    {object_1488, gml::kEventCreate, 0, prop_freeze_glow_phase_create},
    {object_1488, gml::kEventDraw, 0, colour_cycle_glow_draw},
    {object_1491, gml::kEventCreate, 0, prop_freeze_glow_phase_create},
    {object_1491, gml::kEventDraw, 0, colour_cycle_glow_draw},
    {object_1502, gml::kEventCreate, 0, prop_freeze_glow_phase_create},
    {object_1502, gml::kEventDraw, 0, colour_cycle_glow_draw},
    {objTwoLayerProp, gml::kEventDraw, 0, two_layer_draw},
    {objThreePhaseLights, gml::kEventDraw, 0, three_phase_lights_draw},
    {objThreePhaseLights, gml::kEventCreate, 0, phase_light_create},
    // The props that set their look at creation.
    {object_141, gml::kEventCreate, 0, prop_translucent_random_frame_create},
    {object_2269, gml::kEventCreate, 0, prop_translucent_random_frame_create},
    {object_206, gml::kEventCreate, 0, first_frame_in_quiet_rooms_create},
    {object_957, gml::kEventCreate, 0, slow_loop_random_start_create},
    {object_2164, gml::kEventCreate, 0, faint_still_prop_create},
    {object_2164, gml::kEventDraw, 0, draw_self_handler},
    {object_2135, gml::kEventCreate, 0, mostly_first_frame_create},
    {object_2155, gml::kEventCreate, 0, spun_fraction_frame_create},
    {object_2155, gml::kEventDraw, 0, draw_self_handler},
    {object_2178, gml::kEventCreate, 0, kept_or_random_frame_below_4_create},
    // The layered static props.
    {objLightPoolProp, gml::kEventDraw, 0, light_pool_prop_draw},
    {objStackedFramesProp, gml::kEventDraw, 0, stacked_frames_prop_draw},
    {objOverlayProp1207, gml::kEventDraw, 0, overlay_sprite_prop_draw},
    {objGhostFramePlusTwoProp, gml::kEventDraw, 0, ghost_frame_plus_two_draw},
    {objRandomFrameProp1380, gml::kEventCreate, 0, first_or_second_frame_create},
    // The self-drawing decor props.
    {objTwoFrameTiltPropA, gml::kEventCreate, 0, two_frame_tilt_create},
    {objTwoFrameTiltPropB, gml::kEventCreate, 0, two_frame_tilt_create},
    {objShadowedOverlayProp, gml::kEventDraw, 0, shadowed_overlay_prop_draw},
    {objStillSceneFigure, gml::kEventCreate, 0, still_scene_figure_create},
    // The draw-only layers the floor decal controller makes; the spinning
    // fragments they paint have an empty draw of their own.
    {objSpeedFlashRenderer, gml::kEventDraw, 0, speed_flash_renderer_draw},
    {objProjectileGlow, gml::kEventDraw, 0, projectile_glow_draw},
    {objFlickerGlowRenderer, gml::kEventDraw, 0, flicker_glow_renderer_draw},
    // The blood spurt (its animation end is the shared destroy) and the
    // marks on the floor.
    {objBloodSpurt, gml::kEventCreate, 0, blood_spurt_create},
    {objBloodSpurt, gml::kEventStep, gml::kStepNormal, blood_spurt_step},
    {objHitDecal, gml::kEventCreate, 0, hit_decal_create},
    {objHitDecal, gml::kEventStep, gml::kStepNormal, hit_decal_step},
    {objHitDecalAlt, gml::kEventCreate, 0, hit_decal_alt_create},
    {objHitDecalAlt, gml::kEventStep, gml::kStepNormal, hit_decal_step},
    {objBloodPool, gml::kEventCreate, 0, blood_pool_create},
    {objBloodPool, gml::kEventStep, gml::kStepNormal, blood_pool_step},
    {objGorePiece, gml::kEventCreate, 0, gore_piece_create},
    {objGorePiece, gml::kEventDraw, 0, draw_self_handler},
    {objGorePiece, gml::kEventStep, gml::kStepNormal, gore_piece_step},
    {objGorePieceAlt, gml::kEventCreate, 0, gore_piece_create},
    {objGorePieceAlt, gml::kEventDraw, 0, draw_self_handler},
    {objGorePieceAlt, gml::kEventStep, gml::kStepNormal, gore_piece_step},
    {objGorePieceC, gml::kEventCreate, 0, gore_piece_create},
    {objGorePieceC, gml::kEventDraw, 0, draw_self_handler},
    {objGorePieceC, gml::kEventStep, gml::kStepNormal, gore_piece_step},
    // The landing chunks, the tumbling body and the knocked-off piece.
    {objLandingChunkA, gml::kEventCreate, 0, landing_chunk_create},
    {objLandingChunkA, gml::kEventStep, gml::kStepNormal, landing_chunk_step_a},
    {objLandingChunkA, gml::kEventDraw, 0, landing_chunk_draw},
    {objLandingChunkB, gml::kEventCreate, 0, landing_chunk_create},
    {objLandingChunkB, gml::kEventStep, gml::kStepNormal, landing_chunk_step_b},
    {objLandingChunkB, gml::kEventDraw, 0, landing_chunk_draw},
    {objTumblingBody, gml::kEventCreate, 0, tumbling_body_create},
    {objKnockedOffPiece, gml::kEventCreate, 0, knocked_off_piece_create},
    {objKnockedOffPiece, gml::kEventDraw, 0, draw_self_handler},
    {objTumblingBody, gml::kEventStep, gml::kStepNormal, tumbling_body_step},
    {objSlidingBody, gml::kEventAlarm, 0, bleed_burst},
    // The talk props: the ringing call point and the animated talk point
    // (its still-marker create shared with the zone talker).
    {objRingingTalkPoint1956, gml::kEventCreate, 0, ring_talk_create},
    {objRingingTalkPoint1956, gml::kEventAlarm, 0, ring_talk_alarm},
    {objRingingTalkPoint1956, gml::kEventMouse, gml::kMousePressedAnywhere, ring_talk_press},
    {objRingingTalkPoint1956, gml::kEventStep, gml::kStepNormal, ring_talk_step},
    {objRingingTalkPoint1956, gml::kEventDraw, 0, ring_talk_draw},
    {objAnimatedTalkPoint, gml::kEventCreate, 0, prop_create_still_marker},
    {objAnimatedTalkPoint, gml::kEventDraw, 0, animated_talk_draw},
    {objAnimatedTalkPoint, gml::kEventMouse, gml::kMousePressedAnywhere, animated_talk_press},
    {objAnimatedTalkPoint, gml::kEventStep, gml::kStepNormal, animated_talk_step},
    // The walk-and-talk point; its create is the marked talk spot's too.
    {objWalkAndTalkPoint, gml::kEventCreate, 0, walk_talk_create},
    {objWalkAndTalkPoint, gml::kEventDraw, 0, walk_talk_draw},
    {objWalkAndTalkPoint, gml::kEventMouse, gml::kMousePressedAnywhere, walk_talk_press},
    {objWalkAndTalkPoint, gml::kEventStep, gml::kStepNormal, walk_talk_step},
    {objMarkedTalkSpot, gml::kEventCreate, 0, walk_talk_create},
    // The prop with a proximity part (its draw is the shadowed prop draw).
    {objProximityProp, gml::kEventCreate, 0, proximity_prop_create},
    {objProximityProp, gml::kEventStep, gml::kStepNormal, proximity_prop_step},
    // The checkpoint talk zone (its create is the scene characters').
    {objCheckpointTalkZone, gml::kEventStep, gml::kStepNormal, checkpoint_talk_step},
    // The talk-then-leave character.
    {objTalkThenLeaveNpc, gml::kEventCreate, 0, talk_leave_create},
    {objTalkThenLeaveNpc, gml::kEventAlarm, 0, talk_leave_alarm},
    {objTalkThenLeaveNpc, gml::kEventOther, gml::kOtherAnimationEnd, talk_leave_animation_end},
    {objTalkThenLeaveNpc, gml::kEventStep, gml::kStepNormal, talk_leave_step},
    {objTalkThenLeaveNpc, gml::kEventDraw, 0, talk_leave_draw},
    // The room exit point of room 234.
    {objRoomExitPoint, gml::kEventDraw, 0, exit_point_draw},
    {objRoomExitPoint, gml::kEventStep, gml::kStepNormal, exit_point_step},
    {objRoomExitPoint, gml::kEventCreate, 0, hold_frame_reset_wave},
    // The intro camera rise (a player character: the rest of its events are
    // the player parent's).
    {objIntroCameraRise, gml::kEventCreate, 0, intro_camera_rise_create},
    {objIntroCameraRise, gml::kEventStep, gml::kStepNormal, intro_camera_rise_step},
    // The ambush creature and the smoker prop, drawn turned by their
    // direction (the idle enemy kinds' and the bystander's draws are the
    // enemies', the finishable crawler's the level objects').
    {objAmbushCreature, gml::kEventCreate, 0, ambush_creature_create},
    {objAmbushCreature, gml::kEventStep, gml::kStepNormal, ambush_creature_step},
    {objAmbushCreature, gml::kEventDraw, 0, shadow_by_direction_draw},
    // The falling ceiling debris and the emitter that drops it.
    {objDebrisEmitter, gml::kEventCreate, 0, debris_emitter_create},
    {objDebrisEmitter, gml::kEventStep, gml::kStepNormal, debris_emitter_step},
    {objFallingDebris, gml::kEventCreate, 0, falling_debris_create},
    {objFallingDebris, gml::kEventStep, gml::kStepNormal, falling_debris_step},
    {objFallingDebris, gml::kEventDraw, 0, falling_debris_draw},
    // The ammunition refill box: its confirm is the right press.
    {objAmmoRefillBox, gml::kEventCreate, 0, ammo_refill_box_create},
    {objAmmoRefillBox, gml::kEventDraw, 0, ammo_refill_box_draw},
    {objAmmoRefillBox, gml::kEventMouse, gml::kMousePressedAnywhere + gml::script::kMbRight, ammo_refill_box_press},
    {object_92, gml::kEventDraw, 0, draw_self_handler},
    {object_735, gml::kEventDraw, 0, draw_self_handler},
};

}  // namespace

SubsystemTables static_props_registrations() { return {"static_props", kStaticPropsEvents, {}, {}, {}}; }

}  // namespace qwv2
