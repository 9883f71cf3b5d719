// The objects that simply go away through the shared destroy handler: short
// effects at the end of their animation, timed objects at alarm 0, moving
// objects once outside the room or the first view.
#include "Software/Code/base/SharedHandlerUsers.h"
#include "Software/Code/kit/handlers/DestroySelf.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// Gone at the end of the animation.
constexpr ObjectRun kLeftGoneAtAnimationEnd[] = {
    {objSparkFlash, objSparkFlash},  // 1164
    {objBurstPuff, objBurstPuff},    // 2265
};

// Gone once outside the room.
constexpr ObjectRun kLeftGoneOutsideRoom[] = {
    {objSpeedStreak, objSpeedStreak},  // 991
};

constexpr SharedHandlerUse kUses[] = {
    {kLeftGoneAtAnimationEnd, gml::kEventOther, gml::kOtherAnimationEnd, destroy_self_handler},
    {kLeftGoneOutsideRoom, gml::kEventOther, gml::kOtherOutsideRoom, destroy_self_handler},
};

constexpr auto kEntries = shared_handler_entries<shared_handler_entry_count(kUses)>(kUses);

}  // namespace

SubsystemTables destroy_self_registrations() { return {.name = "downed_enemies destroy", .events = kEntries}; }

}  // namespace qwv2
