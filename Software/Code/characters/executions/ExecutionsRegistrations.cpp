// The tables of characters/executions/: every execution object with its
// create, step, draw, press and animation end (the end step and the bullet
// collision they inherit), the dead bodies, and the least form of the
// finishers not built yet (create, draw, animation end).
#include "Software/Code/base/Registration.h"
#include "Software/Code/characters/executions/BleedingExecutions.h"
#include "Software/Code/characters/executions/BurstAndBlowsExecutions.h"
#include "Software/Code/characters/executions/ChaseMarker.h"
#include "Software/Code/characters/executions/DeadBodies.h"
#include "Software/Code/characters/executions/GoreStrikeExecutions.h"
#include "Software/Code/characters/executions/MultiStrikeExecutions.h"
#include "Software/Code/characters/executions/SpurtAndHandoverExecutions.h"
#include "Software/Code/characters/executions/SteppedExecutions.h"
#include "Software/Code/characters/executions/ExecutionBloodBurst.h"
#include "Software/Code/characters/executions/ExecutionSharedHandlers.h"
#include "Software/Code/characters/executions/FinisherWithBloodBurst.h"
#include "Software/Code/characters/executions/FrameDrivenStrikes.h"
#include "Software/Code/characters/executions/FrameTimedSingleStrikes.h"
#include "Software/Code/characters/executions/PressDrivenExecutions.h"
#include "Software/Code/characters/executions/RuntimePlayedStrikes.h"
#include "Software/Code/characters/executions/SetPieceExecution.h"
#include "Software/Code/characters/executions/MountedPunchExecution.h"
#include "Software/Code/characters/executions/PummelExecution.h"
#include "Software/Code/characters/executions/ShortExecution.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;
using namespace gml::script;

// Subtype of a mouse event for a left press anywhere, not just over the instance's own sprite, so
// the player needn't aim at the execution to strike. It is built as a base plus the button number,
// and it must be paired with gml::kEventMouse in a row, because a subtype has meaning only within
// its event type. The table binds it for the executions advanced by clicks, each with a handler of
// its own. Those objects keep their step handler as well, except objExecutionPressStrikes, which
// has a press and an animation end but no step row.
constexpr int32_t kGlobalLeftPress = gml::kMousePressedAnywhere + kMbLeft;
// The same base with the right button, which gives a separate subtype: a right press doesn't reach
// a handler bound to the left one. Just objPummelExecution and objMountedPunchExecution bind it,
// and both bind the left press too, with a different handler for each button. An execution that
// should answer to both buttons needs two rows, as these have.
constexpr int32_t kGlobalRightPress = gml::kMousePressedAnywhere + kMbRight;
// Key events take the key code as their subtype, and 71 is the code of the G key, equal to the
// character code of capital G. It names the key and not the typed letter, so Shift or Caps Lock
// makes no difference. It is used with gml::kEventKeyPress, which fires once when the key goes
// down and not on each step while it is held. Only objPlayerOverlayToggle binds it.
constexpr int32_t kKeyG = 71;

// clang-format off
constexpr EventEntry kExecutionEvents[] = {
    // The executions the runtime plays, watching the frame.
    {objExecutionShot, gml::kEventCreate, 0, execution_create_a},
    {objExecutionShot, gml::kEventStep, gml::kStepNormal, runtime_played_strike_step},
    {objExecutionShot, gml::kEventDraw, 0, draw_victim_then_self},
    {objExecutionShot, gml::kEventOther, gml::kOtherAnimationEnd, execution_animation_end},
    {objExecutionLateStrike, gml::kEventCreate, 0, execution_create_a},
    {objExecutionLateStrike, gml::kEventStep, gml::kStepNormal, runtime_played_strike_step},
    {objExecutionLateStrike, gml::kEventDraw, 0, draw_victim_then_self},
    {objExecutionLateStrike, gml::kEventOther, gml::kOtherAnimationEnd, execution_animation_end},
    {objExecutionShotVolley, gml::kEventCreate, 0, objExecutionShotVolley_Create},
    {objExecutionShotVolley, gml::kEventStep, gml::kStepNormal, runtime_played_strike_step},
    {objExecutionShotVolley, gml::kEventDraw, 0, draw_victim_then_self},
    {objExecutionShotVolley, gml::kEventOther, gml::kOtherAnimationEnd, execution_animation_end},
    {objExecutionEarlyStrike, gml::kEventCreate, 0, execution_create_b_slow},
    {objExecutionEarlyStrike, gml::kEventStep, gml::kStepNormal, runtime_played_strike_step},
    {objExecutionEarlyStrike, gml::kEventDraw, 0, draw_victim_then_self_with_overlay},
    {objExecutionEarlyStrike, gml::kEventOther, gml::kOtherAnimationEnd, execution_animation_end},
    // The executions struck by presses.
    {objExecutionBlowsThenFinisher, gml::kEventCreate, 0, objExecutionBlowsThenFinisher_Create},
    {objExecutionBlowsThenFinisher, gml::kEventStep, gml::kStepNormal, objExecutionBlowsThenFinisher_Step},
    {objExecutionBlowsThenFinisher, gml::kEventDraw, 0, draw_victim_at_own_frame_then_self},
    {objExecutionBlowsThenFinisher, gml::kEventMouse, kGlobalLeftPress, objExecutionBlowsThenFinisher_GlobalLeftPress},
    {objExecutionBlowsThenFinisher, gml::kEventOther, gml::kOtherAnimationEnd, execution_animation_end},
    {objExecutionPressStrikes, gml::kEventCreate, 0, objExecutionPressStrikes_Create},
    {objExecutionPressStrikes, gml::kEventDraw, 0, draw_victim_at_own_frame_then_self},
    {objExecutionPressStrikes, gml::kEventMouse, kGlobalLeftPress, objExecutionPressStrikes_GlobalLeftPress},
    {objExecutionPressStrikes, gml::kEventOther, gml::kOtherAnimationEnd, objExecutionPressStrikes_AnimationEnd},
    {objExecutionPressSwings, gml::kEventCreate, 0, objExecutionPressSwings_Create},
    {objExecutionPressSwings, gml::kEventStep, gml::kStepNormal, objExecutionPressSwings_Step},
    {objExecutionPressSwings, gml::kEventDraw, 0, draw_victim_then_self},
    {objExecutionPressSwings, gml::kEventMouse, kGlobalLeftPress, objExecutionPressSwings_GlobalLeftPress},
    {objExecutionPressSwings, gml::kEventOther, gml::kOtherAnimationEnd, execution_animation_end},
    // The executions that step their own frame to one strike.
    {objExecutionShakingStrike, gml::kEventCreate, 0, execution_create_d},
    {objExecutionShakingStrike, gml::kEventStep, gml::kStepNormal, frame_driven_strike_step},
    {objExecutionShakingStrike, gml::kEventDraw, 0, draw_victim_at_own_frame_then_self},
    {objExecutionShakingStrikeLong, gml::kEventCreate, 0, execution_create_d},
    {objExecutionShakingStrikeLong, gml::kEventStep, gml::kStepNormal, frame_driven_strike_step},
    {objExecutionShakingStrikeLong, gml::kEventDraw, 0, draw_victim_at_own_frame_then_self},
    {objExecutionWideSprayStrike, gml::kEventCreate, 0, objExecutionWideSprayStrike_Create},
    {objExecutionWideSprayStrike, gml::kEventStep, gml::kStepNormal, frame_driven_strike_step},
    {objExecutionWideSprayStrike, gml::kEventDraw, 0, objExecutionWideSprayStrike_Draw},
    {objExecutionTwoStageStrike, gml::kEventCreate, 0, objExecutionTwoStageStrike_Create},
    {objExecutionTwoStageStrike, gml::kEventStep, gml::kStepNormal, frame_driven_strike_step},
    // The single strikes at a frame.
    {objExecutionAnimEndStrike, gml::kEventCreate, 0, execution_create_b_slow},
    {objExecutionAnimEndStrike, gml::kEventStep, gml::kStepNormal, objExecutionAnimEndStrike_Step},
    {objExecutionAnimEndStrike, gml::kEventDraw, 0, draw_victim_then_self_with_overlay},
    {objExecutionAnimEndStrike, gml::kEventOther, gml::kOtherAnimationEnd, execution_finish_at_animation_end},
    {objExecutionBodyRelease, gml::kEventCreate, 0, objExecutionBodyRelease_Create},
    {objExecutionBodyRelease, gml::kEventStep, gml::kStepNormal, objExecutionBodyRelease_Step},
    {objExecutionBodyRelease, gml::kEventDraw, 0, objExecutionBodyRelease_Draw},
    {objExecutionBodyRelease, gml::kEventOther, gml::kOtherAnimationEnd, execution_animation_end},
    // The single spurt (its create is the props' shared one), the flung
    // corpse and the scene's handover (no create: the runtime plays it too).
    {objExecutionSingleSpurt, gml::kEventStep, gml::kStepNormal, objExecutionSingleSpurt_Step},
    {objExecutionSingleSpurt, gml::kEventDraw, 0, draw_victim_at_own_frame_then_self},
    {objExecutionFlungCorpse, gml::kEventCreate, 0, objExecutionFlungCorpse_Create},
    {objExecutionFlungCorpse, gml::kEventStep, gml::kStepNormal, objExecutionFlungCorpse_Step},
    {objExecutionFlungCorpse, gml::kEventDraw, 0, objExecutionFlungCorpse_Draw},
    {objExecutionFlungCorpse, gml::kEventOther, gml::kOtherAnimationEnd, objExecutionFlungCorpse_AnimationEnd},
    {objExecutionSceneHandover, gml::kEventStep, gml::kStepNormal, objExecutionSceneHandover_Step},
    // The multi-strikes.
    {objExecutionDoubleStrike, gml::kEventCreate, 0, execution_create_c},
    {objExecutionDoubleStrike, gml::kEventStep, gml::kStepNormal, multi_strike_step},
    {objExecutionDoubleStrike, gml::kEventDraw, 0, draw_victim_at_own_frame_with_overlay},
    {objExecutionCuedDoubleStrike, gml::kEventCreate, 0, objExecutionCuedDoubleStrike_Create},
    {objExecutionCuedDoubleStrike, gml::kEventStep, gml::kStepNormal, multi_strike_step},
    {objExecutionCuedDoubleStrike, gml::kEventDraw, 0, draw_victim_at_own_frame_with_overlay},
    {objExecutionQuickDoubleStrike, gml::kEventCreate, 0, execution_create_d},
    {objExecutionQuickDoubleStrike, gml::kEventStep, gml::kStepNormal, multi_strike_step},
    {objExecutionQuickDoubleStrike, gml::kEventDraw, 0, draw_victim_at_own_frame_then_self},
    {objExecutionTripleStrike, gml::kEventCreate, 0, execution_create_b_slow},
    {objExecutionTripleStrike, gml::kEventStep, gml::kStepNormal, multi_strike_step},
    {objExecutionTripleStrike, gml::kEventDraw, 0, draw_victim_then_self_with_overlay},
    {objExecutionTripleStrike, gml::kEventOther, gml::kOtherAnimationEnd, objExecutionTripleStrike_AnimationEnd},
    // The gore strikes.
    {objExecutionGoreStrike, gml::kEventCreate, 0, execution_create_b_slow},
    {objExecutionGoreStrike, gml::kEventStep, gml::kStepNormal, gore_strike_step},
    {objExecutionGoreStrike, gml::kEventDraw, 0, draw_victim_then_self_with_overlay},
    {objExecutionGoreStrike, gml::kEventOther, gml::kOtherAnimationEnd, objExecutionGoreStrike_AnimationEnd},
    {objExecutionGoreStrikeFast, gml::kEventCreate, 0, execution_create_b_fast},
    {objExecutionGoreStrikeFast, gml::kEventStep, gml::kStepNormal, gore_strike_step},
    {objExecutionGoreStrikeFast, gml::kEventDraw, 0, draw_victim_then_self_with_room_overlay},
    {objExecutionGoreStrikeFast, gml::kEventOther, gml::kOtherAnimationEnd, execution_finish_at_animation_end},
    {objExecutionPressGoreSwings, gml::kEventCreate, 0, objExecutionPressGoreSwings_Create},
    {objExecutionPressGoreSwings, gml::kEventStep, gml::kStepNormal, objExecutionPressGoreSwings_Step},
    {objExecutionPressGoreSwings, gml::kEventDraw, 0, draw_victim_then_self_with_overlay},
    {objExecutionPressGoreSwings, gml::kEventMouse, kGlobalLeftPress, objExecutionPressGoreSwings_GlobalLeftPress},
    {objExecutionPressGoreSwings, gml::kEventOther, gml::kOtherAnimationEnd, execution_animation_end},
    // The burst and the press-started blows.
    {objExecutionBurstStrike, gml::kEventCreate, 0, objExecutionBurstStrike_Create},
    {objExecutionBurstStrike, gml::kEventStep, gml::kStepNormal, objExecutionBurstStrike_Step},
    {objExecutionBurstStrike, gml::kEventDraw, 0, draw_victim_at_own_frame_with_overlay},
    {objExecutionBurstStrike, gml::kEventOther, gml::kOtherAnimationEnd, objExecutionBurstStrike_AnimationEnd},
    {objExecutionPressBlows, gml::kEventCreate, 0, objExecutionPressBlows_Create},
    {objExecutionPressBlows, gml::kEventStep, gml::kStepNormal, objExecutionPressBlows_Step},
    {objExecutionPressBlows, gml::kEventDraw, 0, draw_victim_then_self_with_room_overlay},
    {objExecutionPressBlows, gml::kEventMouse, kGlobalLeftPress, objExecutionPressBlows_GlobalLeftPress},
    // The bleeding executions and the body throw.
    {objExecutionSlowBleed, gml::kEventCreate, 0, execution_create_c},
    {objExecutionSlowBleed, gml::kEventStep, gml::kStepNormal, slow_bleed_step},
    {objExecutionSlowBleed, gml::kEventDraw, 0, draw_victim_at_own_frame_with_overlay},
    {objExecutionSlowBleedSideways, gml::kEventCreate, 0, execution_create_c},
    {objExecutionSlowBleedSideways, gml::kEventStep, gml::kStepNormal, slow_bleed_step},
    {objExecutionSlowBleedSideways, gml::kEventDraw, 0, draw_victim_at_own_frame_with_overlay},
    {objExecutionBodyThrow, gml::kEventCreate, 0, objExecutionBodyThrow_Create},
    {objExecutionBodyThrow, gml::kEventStep, gml::kStepNormal, objExecutionBodyThrow_Step},
    {objExecutionBodyThrow, gml::kEventDraw, 0, objExecutionBodyThrow_Draw},
    {objExecutionBodyThrow, gml::kEventOther, gml::kOtherAnimationEnd, execution_animation_end},
    // The Space-key victim's stepped executions.
    {objExecutionSteppedThrowOff, gml::kEventCreate, 0, execution_create_d_ammo},
    {objExecutionSteppedThrowOff, gml::kEventStep, gml::kStepNormal, stepped_execution_step},
    {objExecutionSteppedThrowOff, gml::kEventDraw, 0, objExecutionSteppedThrowOff_Draw},
    {objExecutionSteppedSpray, gml::kEventCreate, 0, execution_create_c_ammo},
    {objExecutionSteppedSpray, gml::kEventStep, gml::kStepNormal, stepped_execution_step},
    {objExecutionSteppedSpray, gml::kEventDraw, 0, objExecutionSteppedSpray_Draw},
    {objExecutionSteppedBloodless, gml::kEventCreate, 0, execution_create_c_ammo_room},
    {objExecutionSteppedBloodless, gml::kEventStep, gml::kStepNormal, stepped_execution_step},
    {objExecutionSteppedBloodless, gml::kEventDraw, 0, objExecutionSteppedBloodless_Draw},
    {objPummelExecution, gml::kEventCreate, 0, objPummelExecution_Create},
    {objPummelExecution, gml::kEventStep, gml::kStepNormal, objPummelExecution_Step},
    {objPummelExecution, gml::kEventDraw, 0, objPummelExecution_Draw},
    {objPummelExecution, gml::kEventMouse, kGlobalLeftPress, objPummelExecution_GlobalLeftPress},
    {objPummelExecution, gml::kEventMouse, kGlobalRightPress, objPummelExecution_GlobalRightPress},
    {objMountedPunchExecution, gml::kEventCreate, 0, objMountedPunchExecution_Create},
    {objMountedPunchExecution, gml::kEventStep, gml::kStepNormal, objMountedPunchExecution_Step},
    {objMountedPunchExecution, gml::kEventDraw, 0, objMountedPunchExecution_Draw},
    {objMountedPunchExecution, gml::kEventMouse, kGlobalLeftPress, objMountedPunchExecution_GlobalLeftPress},
    {objMountedPunchExecution, gml::kEventMouse, kGlobalRightPress, objMountedPunchExecution_GlobalRightPress},
    {objShortExecution, gml::kEventCreate, 0, objShortExecution_Create},
    {objShortExecution, gml::kEventStep, gml::kStepNormal, objShortExecution_Step},
    {objShortExecution, gml::kEventDraw, 0, draw_victim_at_own_frame_then_self},
    {objExecutionSpray, gml::kEventCreate, 0, objShortExecution_Create},
    {objExecutionSpray, gml::kEventStep, gml::kStepNormal, frame_driven_strike_step},
    {objExecutionSpray, gml::kEventDraw, 0, draw_victim_at_own_frame_with_overlay},
    {objExecutionBloodBurst, gml::kEventCreate, 0, objExecutionBloodBurst_Create},
    {objExecutionBloodBurst, gml::kEventStep, gml::kStepNormal, objExecutionBloodBurst_Step},
    {objExecutionBloodBurst, gml::kEventDraw, 0, draw_victim_then_self},
    {objExecutionBloodBurst, gml::kEventOther, gml::kOtherAnimationEnd, execution_animation_end},
    {objFinisherWithBloodBurst, gml::kEventCreate, 0, objFinisherWithBloodBurst_Create},
    {objFinisherWithBloodBurst, gml::kEventStep, gml::kStepNormal, objFinisherWithBloodBurst_Step},
    {objFinisherWithBloodBurst, gml::kEventDraw, 0, draw_victim_at_own_frame_then_self},
    {objFinisherWithBloodBurst, gml::kEventOther, gml::kOtherAnimationEnd, objFinisherWithBloodBurst_AnimationEnd},
    // The set piece's execution (its alarm 0 its own).
    {objExecutionSetPiece, gml::kEventCreate, 0, objExecutionSetPiece_Create},
    {objExecutionSetPiece, gml::kEventAlarm, 0, objExecutionSetPiece_Alarm0},
    {objExecutionSetPiece, gml::kEventStep, gml::kStepNormal, objExecutionSetPiece_Step},
    {objExecutionSetPiece, gml::kEventDraw, 0, objExecutionSetPiece_Draw},
    // The chase marker.
    {objPlayerOverlayToggle, gml::kEventCreate, 0, objPlayerOverlayToggle_Create},
    {objPlayerOverlayToggle, gml::kEventStep, gml::kStepNormal, objPlayerOverlayToggle_Step},
    {objPlayerOverlayToggle, gml::kEventDraw, 0, objPlayerOverlayToggle_Draw},
    {objPlayerOverlayToggle, gml::kEventKeyPress, kKeyG, objPlayerOverlayToggle_KeyPressG},
    {objPlayerOverlayToggle, gml::kEventDestroy, 0, own_path_free},
    {objPlayerOverlayToggle, gml::kEventOther, gml::kOtherRoomEnd, own_path_room_end},
    // The dead bodies (objDeadBody's draw is the placed objects' shadowed
    // one).
    {objDeadBody, gml::kEventCreate, 0, objDeadBody_Create},
    {objDeadBody, gml::kEventStep, gml::kStepNormal, dead_body_step},
    {objDeadBody, gml::kEventAlarm, 0, dead_body_blood_burst},
    {objDeadBodyWithOverlay, gml::kEventCreate, 0, objDeadBodyWithOverlay_Create},
    {objDeadBodyWithOverlay, gml::kEventStep, gml::kStepNormal, dead_body_step},
    {objDeadBodyWithOverlay, gml::kEventAlarm, 0, dead_body_spurt_ring},
    {objDeadBodyWithOverlay, gml::kEventDraw, 0, objDeadBodyWithOverlay_Draw},
    {objDeadBodyWithFixedOverlay, gml::kEventCreate, 0, objDeadBodyWithFixedOverlay_Create},
    {objDeadBodyWithFixedOverlay, gml::kEventStep, gml::kStepNormal, dead_body_step},
    {objDeadBodyWithFixedOverlay, gml::kEventAlarm, 0, dead_body_spurt_ring},
    {objDeadBodyWithFixedOverlay, gml::kEventDraw, 0, objDeadBodyWithFixedOverlay_Draw},
    {objDeadBodyVariant, gml::kEventCreate, 0, objDeadBodyVariant_Create},
    {objDeadBodyVariant, gml::kEventStep, gml::kStepNormal, dead_body_step},
    {objDeadBodyVariant, gml::kEventAlarm, 0, dead_body_blood_burst},
    {objDeadBodyVariant, gml::kEventDraw, 0, objDeadBodyVariant_Draw},
    {objDeadBodyVariant, gml::kEventOther, gml::kOtherAnimationEnd, objDeadBodyVariant_AnimationEnd},
};
// clang-format on

}  // namespace

// Hands over the event table alone; the remaining members are left empty. The table has static
// storage, so it outlives the call. A new execution needs rows whose handlers agree: a draw with
// the overlay reads draw_overlay, so its create must set it, as execution_create_c does for
// objExecutionDoubleStrike, while execution_create_d goes with the plain draws. A create that sets
// image_speed to 0 leaves the frame to the step handler. The bullet hit and end step of the player
// variants come from execution_variant_registrations, so such an object must also fall within one
// of the runs there.
SubsystemTables executions_registrations() { return {"executions", kExecutionEvents, {}, {}, {}}; }

}  // namespace qwv2
