// The scene effects subsystem's tables: the flung item's step, the spinning
// piece, the first-side tossed gun, the spark burst prop, the creates that start a phase, the skies drawn in code, the
// menu and film transition overlays, and the least forms of the arrival vehicle and the swap scene's trigger.
#include "Software/Code/base/Registration.h"
#include "Software/Code/world/effects/GoreBurst.h"
#include "Software/Code/world/effects/GorePieceStep.h"
#include "Software/Code/world/effects/TumblingPieces.h"
#include "Software/Code/world/effects/ArrivalVehicle.h"
#include "Software/Code/world/effects/BackdropPieces.h"
#include "Software/Code/world/effects/BeamDarkness.h"
#include "Software/Code/world/effects/BounceOffSolid.h"
#include "Software/Code/world/effects/BumpPropLooks.h"
#include "Software/Code/world/effects/ColourWash.h"
#include "Software/Code/world/effects/CreateWaveZero.h"
#include "Software/Code/world/effects/DarknessOverlay.h"
#include "Software/Code/world/effects/DiscardedGunPaired.h"
#include "Software/Code/world/effects/JitterTopProp.h"
#include "Software/Code/world/effects/FilmTransitionOverlay.h"
#include "Software/Code/world/effects/MenuTransitionOverlay.h"
#include "Software/Code/world/effects/PopInFigureStandIn.h"
#include "Software/Code/world/effects/DropOffPoint.h"
#include "Software/Code/world/effects/RammerStopTarget.h"
#include "Software/Code/world/effects/SceneTalkPoints.h"
#include "Software/Code/world/effects/SceneTriggerProp.h"
#include "Software/Code/world/effects/SkyBackdrops.h"
#include "Software/Code/world/effects/SparkBurstProp.h"
#include "Software/Code/world/effects/StackedPropLayer.h"
#include "Software/Code/world/effects/TripleGlowLamp.h"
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
    // The least form of the arrival vehicle of the character choice rooms.
    {objArrivalVehicle, gml::kEventCreate, 0, objArrivalVehicle_Create},
    {objArrivalVehicle, gml::kEventStep, gml::kStepNormal, objArrivalVehicle_Step},
    // The piece a dying character loses spins the same way.
    {objSpinningPiece, gml::kEventCreate, 0, flung_piece_create},
    {objSpinningPiece, gml::kEventStep, gml::kStepNormal, flung_piece_step},
    {objFlungFragment, gml::kEventCreate, 0, flung_piece_create},
    {objFlungFragment, gml::kEventStep, gml::kStepNormal, flung_piece_step},
    {objWallBounceFragment, gml::kEventStep, gml::kStepNormal, flung_piece_step},
    {objTumblingPieceD, gml::kEventStep, gml::kStepNormal, tumbling_piece_step},
    {objTumblingPieceE, gml::kEventStep, gml::kStepNormal, tumbling_piece_step},
    // The first-side tossed gun spins the same way and bounces as a weapon.
    {objDiscardedGunPaired, gml::kEventCreate, 0, objDiscardedGunPaired_Create},
    {objDiscardedGunPaired, gml::kEventStep, gml::kStepNormal, weapon_spin_vertical},
    {objDiscardedGunPaired, gml::kEventCollision, objWall, weapon_wall_bounce_all},
    {objDiscardedGunPaired, gml::kEventCollision, objSwingDoorB, weapon_wall_bounce_all},
    {objDiscardedGunPaired, gml::kEventCollision, objWallSecondary, weapon_wall_bounce_solid},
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
    // Least form: the swap scene's trigger, its step.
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
    // The least form of the visitor of room 190 (1752).
    {objPopInFigure, gml::kEventCreate, 0, pop_in_figure_stand_in_create},
    {objPopInFigure, gml::kEventDraw, 0, pop_in_figure_stand_in_draw},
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
    // The body dragger's wall contact (1461).
    {objBodyDragger, gml::kEventCollision, objWall, move_bounce_solid_handler},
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
};

}  // namespace

SubsystemTables scene_effects_registrations() { return {"scene_effects", kSceneEffectsEvents, {}}; }

}  // namespace qwv2
