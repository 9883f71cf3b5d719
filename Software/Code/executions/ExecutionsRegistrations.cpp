// The executions subsystem's tables: the least form of every finisher
// object (create, draw, animation end) and of the dead bodies.
#include <array>
#include <utility>

#include "Software/Code/app/Registration.h"
#include "Software/Code/executions/DeadBodyStandIns.h"
#include "Software/Code/executions/FinisherStandIns.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// The objects the finisher tables send the player to.
constexpr catalogue::ObjectId kFinishers[] = {
    objExecutionPressSwings, objExecutionLateStrike, objExecutionShakingStrike, objExecutionPressGoreSwings,
    objExecutionBlowsThenFinisher, objExecutionQuickDoubleStrike, objExecutionSideSprayStrike,
    objExecutionWideSprayStrike, objExecutionBloodBurst, objExecutionGoreStrike, objExecutionShot,
    objExecutionShotVolley, objExecutionCuedDoubleStrike, objExecutionDoubleStrike, objExecutionSlowBleedSideways,
    objExecutionSlowBleed, objPummelExecution, objExecutionFlungCorpse, objExecutionTwoStageStrike,
    objMountedPunchExecution, objShortExecution, objExecutionPressStrikes, objExecutionShakingStrikeLong,
    objExecutionGoreStrikeFast, objExecutionAnimEndStrike, objExecutionTripleStrike, objExecutionPressBlows,
    objExecutionSingleSpurt, objExecutionEarlyStrike, objExecutionBurstStrike, objFinisherWithBloodBurst,
    // The head-on and special-enemy finishers of the characters' sweeps.
    objFacingFinisher, objSpecialEnemyFinisher};
static_assert(std::size(kFinishers) == 33);

template <size_t... I>
consteval std::array<EventEntry, 3 * sizeof...(I) + 6> finisher_entries(std::index_sequence<I...>)
{
    return {EventEntry(kFinishers[I], gml::kEventCreate, 0, finisher_stand_in_create)...,
            EventEntry(kFinishers[I], gml::kEventDraw, 0, finisher_stand_in_draw)...,
            EventEntry(kFinishers[I], gml::kEventOther, gml::kOtherAnimationEnd, finisher_stand_in_animation_end)...,
            // The dead bodies of a playable character.
            EventEntry(objDeadBody, gml::kEventCreate, 0, objDeadBody_Create),
            EventEntry(objDeadBody, gml::kEventAlarm, 0, dead_body_bleed),
            EventEntry(objDeadBody, gml::kEventAlarm, 1, objDeadBody_Alarm1),
            EventEntry(objPlayerDownedBody, gml::kEventCreate, 0, thrown_body_create),
            EventEntry(objPlayerDownedBody, gml::kEventAlarm, 0, dead_body_bleed),
            EventEntry(objDeadBodyVariant, gml::kEventCreate, 0, thrown_body_create)};
}

constexpr auto kEvents = finisher_entries(std::make_index_sequence<std::size(kFinishers)>{});

}  // namespace

SubsystemTables executions_registrations() { return {"executions", kEvents, {}, {}, {}}; }

}  // namespace qwv2
