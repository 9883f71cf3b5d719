// The executions objects that share a handler with objects of other folders, by
// handler and event, as runs of object indexes. Every pair here is
// registered here only.
#include "Software/Code/base/SharedHandlerUsers.h"
#include "Software/Code/kit/handlers/ShadowedSelfDraw.h"
#include "Software/Code/kit/handlers/SharedPropHandlers.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// The prop shadowed draw.
constexpr ObjectRun kShadowedDraws[] = {
    {objDeadBody, objDeadBody},                                // 85
    {objExecutionTwoStageStrike, objExecutionTwoStageStrike},  // 1340
};

// Still: create of the props that show one frame.
constexpr ObjectRun kStopAnimationCreates[] = {
    {objExecutionSingleSpurt, objExecutionSingleSpurt},  // 2107
};

// Still again at alarm 1 (the dead bodies).
constexpr ObjectRun kStopAnimationAlarm1[] = {
    {objDeadBody, objDeadBody},                                  // 85
    {objDeadBodyWithOverlay, objDeadBodyWithOverlay},            // 1065
    {objDeadBodyWithFixedOverlay, objDeadBodyWithFixedOverlay},  // 1823
    {objDeadBodyVariant, objDeadBodyVariant},                    // 2147
};

constexpr SharedHandlerUse kSharedUses[] = {
    {kShadowedDraws, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {kStopAnimationCreates, gml::kEventCreate, 0, prop_stop_animation},
    {kStopAnimationAlarm1, gml::kEventAlarm, 1, prop_stop_animation},
};

constexpr auto kSharedEntries = shared_handler_entries<shared_handler_entry_count(kSharedUses)>(kSharedUses);

}  // namespace

SubsystemTables executions_shared_users_registrations()
{
    return {.name = "executions shared users", .events = kSharedEntries};
}

}  // namespace qwv2
