// The devices objects that share a handler with objects of other folders, by
// handler and event, as runs of object indexes. Every pair here is
// registered here only.
#include "Software/Code/base/SharedHandlerUsers.h"
#include "Software/Code/kit/handlers/DestroySelf.h"
#include "Software/Code/kit/handlers/SharedPropHandlers.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// Still: create of the props that show one frame.
constexpr ObjectRun kStopAnimationCreates[] = {
    {objFixtureBreakOverlay, objFixtureBreakOverlay},              // 1181
    {objBreakableBarrierHorizontal, objBreakableBarrierVertical},  // 1511-1512
};

// Gone at the end of the animation.
constexpr ObjectRun kGoneAtAnimationEnd[] = {
    {objBodyOneShotEffect, objBodyOneShotEffect},  // 1878
};

constexpr SharedHandlerUse kSharedUses[] = {
    {kStopAnimationCreates, gml::kEventCreate, 0, prop_stop_animation},
    {kGoneAtAnimationEnd, gml::kEventOther, gml::kOtherAnimationEnd, destroy_self_handler},
};

constexpr auto kSharedEntries = shared_handler_entries<shared_handler_entry_count(kSharedUses)>(kSharedUses);

}  // namespace

SubsystemTables devices_shared_users_registrations()
{
    return {.name = "devices shared users", .events = kSharedEntries};
}

}  // namespace qwv2
