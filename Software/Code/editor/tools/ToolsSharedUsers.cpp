// The tools objects that share a handler with objects of other folders, by
// handler and event, as runs of object indexes. Every pair here is
// registered here only.
#include "Software/Code/base/SharedHandlerUsers.h"
#include "Software/Code/kit/handlers/SharedPropHandlers.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// Still: create of the props that show one frame.
constexpr ObjectRun kStopAnimationCreates[] = {
    {objEditorPressButton, objEditorPressButton},  // 13
};

constexpr SharedHandlerUse kSharedUses[] = {
    {kStopAnimationCreates, gml::kEventCreate, 0, prop_stop_animation},
};

constexpr auto kSharedEntries = shared_handler_entries<shared_handler_entry_count(kSharedUses)>(kSharedUses);

}  // namespace

SubsystemTables tools_shared_users_registrations() { return {.name = "tools shared users", .events = kSharedEntries}; }

}  // namespace qwv2
