// The executions subsystem's tables: the execution objects of the
// gun-discarding and mounted characters (1226, 1343, 1344), the blood-burst
// executions (791, 2323) with the shared victim-layer draw and animation
// end; the least form of every other finisher object (create, draw,
// animation end; objExecutionSpray, 191, with the create it shares with
// 1344 and a hand-driven step) and of the dead bodies.
#include <array>
#include <utility>

#include "Software/Code/base/Registration.h"
#include "Software/Code/characters/executions/DeadBodies.h"
#include "Software/Code/characters/executions/ExecutionBloodBurst.h"
#include "Software/Code/characters/executions/ExecutionSharedHandlers.h"
#include "Software/Code/characters/executions/FinisherStandIns.h"
#include "Software/Code/characters/executions/FinisherWithBloodBurst.h"
#include "Software/Code/characters/executions/FrameDrivenStrikes.h"
#include "Software/Code/characters/executions/FrameTimedSingleStrikes.h"
#include "Software/Code/characters/executions/PressDrivenExecutions.h"
#include "Software/Code/characters/executions/RuntimePlayedStrikes.h"
#include "Software/Code/characters/executions/MountedPunchExecution.h"
#include "Software/Code/characters/executions/PummelExecution.h"
#include "Software/Code/characters/executions/ShortExecution.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;
using namespace gml::script;

constexpr int32_t kGlobalLeftPress = gml::kMousePressedAnywhere + kMbLeft;
constexpr int32_t kGlobalRightPress = gml::kMousePressedAnywhere + kMbRight;

// The finishers still in their least form (create, draw, animation end).
constexpr catalogue::ObjectId kFinishers[] = {
    objExecutionPressGoreSwings, objExecutionQuickDoubleStrike, objExecutionGoreStrike, objExecutionCuedDoubleStrike,
    objExecutionDoubleStrike, objExecutionSlowBleedSideways, objExecutionSlowBleed, objExecutionFlungCorpse,
    objExecutionGoreStrikeFast, objExecutionTripleStrike, objExecutionPressBlows, objExecutionBurstStrike,
    // The special-enemy finisher of the characters' sweeps.
    objSpecialEnemyFinisher};
static_assert(std::size(kFinishers) == 13);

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
    // The single spurt, still in its least form (its create is the props'
    // shared one).
    {objExecutionSingleSpurt, gml::kEventDraw, 0, finisher_stand_in_draw},
    {objExecutionSingleSpurt, gml::kEventOther, gml::kOtherAnimationEnd, finisher_stand_in_animation_end},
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

template <size_t... I, size_t... E>
consteval std::array<EventEntry, 3 * sizeof...(I) + sizeof...(E)> execution_entries(std::index_sequence<I...>,
                                                                                    std::index_sequence<E...>)
{
    return {EventEntry(kFinishers[I], gml::kEventCreate, 0, finisher_stand_in_create)...,
            EventEntry(kFinishers[I], gml::kEventDraw, 0, finisher_stand_in_draw)...,
            EventEntry(kFinishers[I], gml::kEventOther, gml::kOtherAnimationEnd, finisher_stand_in_animation_end)...,
            kExecutionEvents[E]...};
}

constexpr auto kEvents = execution_entries(std::make_index_sequence<std::size(kFinishers)>{},
                                           std::make_index_sequence<std::size(kExecutionEvents)>{});

}  // namespace

SubsystemTables executions_registrations() { return {"executions", kEvents, {}, {}, {}}; }

}  // namespace qwv2
