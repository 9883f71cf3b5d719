// The level overlays objects that share a handler with objects of other folders, by
// handler and event, as runs of object indexes. Every pair here is
// registered here only.
#include "Software/Code/base/SharedHandlerUsers.h"
#include "Software/Code/kit/handlers/DestroySelf.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// Gone once outside the room.
constexpr ObjectRun kGoneOutsideRoom[] = {
    {objSpeedStreak, objSpeedStreak},  // 991
};

constexpr SharedHandlerUse kSharedUses[] = {
    {kGoneOutsideRoom, gml::kEventOther, gml::kOtherOutsideRoom, destroy_self_handler},
};

constexpr auto kSharedEntries = shared_handler_entries<shared_handler_entry_count(kSharedUses)>(kSharedUses);

}  // namespace

SubsystemTables level_overlays_shared_users_registrations()
{
    return {.name = "level_overlays shared users", .events = kSharedEntries};
}

}  // namespace qwv2
