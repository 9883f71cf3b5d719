// The executions subsystem's tables: the execution objects of the
// gun-discarding and mounted characters (1226, 1343, 1344), the blood-burst
// executions (791, 2323) with the shared victim-layer draw and animation
// end; the least form of every other finisher object (create, draw,
// animation end; objExecutionSpray, 191, with the create it shares with
// 1344 and a hand-driven step) and of the dead bodies.
#include <array>
#include <utility>

#include "Software/Code/base/Registration.h"
#include "Software/Code/characters/executions/DeadBodyStandIns.h"
#include "Software/Code/characters/executions/ExecutionBloodBurst.h"
#include "Software/Code/characters/executions/ExecutionSharedHandlers.h"
#include "Software/Code/characters/executions/FinisherStandIns.h"
#include "Software/Code/characters/executions/FinisherWithBloodBurst.h"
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
    objExecutionPressSwings, objExecutionLateStrike, objExecutionShakingStrike, objExecutionPressGoreSwings,
    objExecutionBlowsThenFinisher, objExecutionQuickDoubleStrike, objExecutionWideSprayStrike, objExecutionGoreStrike,
    objExecutionShot, objExecutionShotVolley, objExecutionCuedDoubleStrike, objExecutionDoubleStrike,
    objExecutionSlowBleedSideways, objExecutionSlowBleed, objExecutionFlungCorpse, objExecutionPressStrikes,
    objExecutionShakingStrikeLong, objExecutionGoreStrikeFast, objExecutionAnimEndStrike, objExecutionTripleStrike,
    objExecutionPressBlows, objExecutionEarlyStrike, objExecutionBurstStrike,
    // The head-on and special-enemy finishers of the characters' sweeps.
    objFacingFinisher, objSpecialEnemyFinisher};
static_assert(std::size(kFinishers) == 25);

// clang-format off
constexpr EventEntry kExecutionEvents[] = {
    // Two finishers in their least form whose draw (1340) or create (2107)
    // is the props' shared one.
    {objExecutionTwoStageStrike, gml::kEventCreate, 0, finisher_stand_in_create},
    {objExecutionTwoStageStrike, gml::kEventOther, gml::kOtherAnimationEnd, finisher_stand_in_animation_end},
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
    {objExecutionSpray, gml::kEventStep, gml::kStepNormal, finisher_stand_in_hand_step},
    {objExecutionSpray, gml::kEventDraw, 0, finisher_stand_in_draw},
    {objExecutionBloodBurst, gml::kEventCreate, 0, objExecutionBloodBurst_Create},
    {objExecutionBloodBurst, gml::kEventStep, gml::kStepNormal, objExecutionBloodBurst_Step},
    {objExecutionBloodBurst, gml::kEventDraw, 0, draw_victim_then_self},
    {objExecutionBloodBurst, gml::kEventOther, gml::kOtherAnimationEnd, execution_animation_end},
    {objFinisherWithBloodBurst, gml::kEventCreate, 0, objFinisherWithBloodBurst_Create},
    {objFinisherWithBloodBurst, gml::kEventStep, gml::kStepNormal, objFinisherWithBloodBurst_Step},
    {objFinisherWithBloodBurst, gml::kEventDraw, 0, draw_victim_at_own_frame_then_self},
    {objFinisherWithBloodBurst, gml::kEventOther, gml::kOtherAnimationEnd, objFinisherWithBloodBurst_AnimationEnd},
    // The dead bodies of a playable character.
    {objDeadBody, gml::kEventCreate, 0, objDeadBody_Create},
    {objDeadBody, gml::kEventAlarm, 0, dead_body_bleed},
    {objPlayerDownedBody, gml::kEventCreate, 0, thrown_body_create},
    {objPlayerDownedBody, gml::kEventAlarm, 0, dead_body_bleed},
    {objDeadBodyVariant, gml::kEventCreate, 0, thrown_body_create},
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
