// The enemies objects that share a handler with objects of other folders, by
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
    {objDoorKnockTarget, objDoorKnockTarget},  // 41
};

// At 0.1 frames a step from the create.
constexpr ObjectRun kSlowAnimationCreates[] = {
    {objIdleSmokerProp, objIdleSmokerProp},  // 1212
};

// At 0.1 frames a step again at alarm 0, after a pause.
constexpr ObjectRun kSlowAnimationAlarm0[] = {
    {objIdleSmokerProp, objIdleSmokerProp},  // 1212
};

constexpr SharedHandlerUse kSharedUses[] = {
    {kShadowedDraws, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {kSlowAnimationCreates, gml::kEventCreate, 0, prop_slow_animation},
    {kSlowAnimationAlarm0, gml::kEventAlarm, 0, prop_slow_animation},
};

constexpr auto kSharedEntries = shared_handler_entries<shared_handler_entry_count(kSharedUses)>(kSharedUses);

}  // namespace

SubsystemTables enemies_shared_users_registrations()
{
    return {.name = "enemies shared users", .events = kSharedEntries};
}

}  // namespace qwv2
