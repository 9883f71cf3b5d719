// The backdrops objects that share a handler with objects of other folders, by
// handler and event, as runs of object indexes. Every pair here is
// registered here only.
#include "Software/Code/base/SharedHandlerUsers.h"
#include "Software/Code/kit/handlers/SharedPropHandlers.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// Still again at the end of the animation: it plays once each time it is
// started.
constexpr ObjectRun kStopAnimationAtEnd[] = {
    {objBumpProp, objBumpProp},            // 1215
    {objBumpPropSided, objBumpPropSided},  // 2094
};

constexpr SharedHandlerUse kSharedUses[] = {
    {kStopAnimationAtEnd, gml::kEventOther, gml::kOtherAnimationEnd, prop_stop_animation},
};

constexpr auto kSharedEntries = shared_handler_entries<shared_handler_entry_count(kSharedUses)>(kSharedUses);

}  // namespace

SubsystemTables backdrops_shared_users_registrations()
{
    return {.name = "backdrops shared users", .events = kSharedEntries};
}

}  // namespace qwv2
