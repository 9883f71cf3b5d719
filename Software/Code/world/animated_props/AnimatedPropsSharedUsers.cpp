// The animated props objects that share a handler with objects of other folders, by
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
    {objProximityDoor, objProximityDoor},          // 782
    {objProximityDoorSlow, objProximityDoorSlow},  // 988
    {objTouchPusher, objTouchPusher},              // 1371
    {objProximityDoorB, objProximityDoorB},        // 1695
    {objPlayerPoseSpot, objPlayerPoseSpot},        // 1936
};

// Still again at the end of the animation: it plays once each time it is
// started.
constexpr ObjectRun kStopAnimationAtEnd[] = {
    {objPeriodicAnimProp, objPeriodicAnimProp},  // 156
    {objWaveTimedProp, objWaveTimedProp},        // 680
};

// At 0.1 frames a step from the create.
constexpr ObjectRun kSlowAnimationCreates[] = {
    {objTriggerSceneFigureC, objTriggerSceneFigureC},  // 1613
};

// At 0.1 frames a step again at alarm 0, after a pause.
constexpr ObjectRun kSlowAnimationAlarm0[] = {
    {objPausingLoopProp, objPausingLoopProp},          // 1572
    {objTriggerSceneFigureC, objTriggerSceneFigureC},  // 1613
    {object_1650, object_1650},                        // 1650
    {objSlowPausingProp, objSlowPausingProp},          // 2227
};

// Gone at the end of the animation.
constexpr ObjectRun kGoneAtAnimationEnd[] = {
    {objTitleOneShotShape, objTitleOneShotShape},  // 22
};

constexpr SharedHandlerUse kSharedUses[] = {
    {kStopAnimationCreates, gml::kEventCreate, 0, prop_stop_animation},
    {kStopAnimationAtEnd, gml::kEventOther, gml::kOtherAnimationEnd, prop_stop_animation},
    {kSlowAnimationCreates, gml::kEventCreate, 0, prop_slow_animation},
    {kSlowAnimationAlarm0, gml::kEventAlarm, 0, prop_slow_animation},
    {kGoneAtAnimationEnd, gml::kEventOther, gml::kOtherAnimationEnd, destroy_self_handler},
};

constexpr auto kSharedEntries = shared_handler_entries<shared_handler_entry_count(kSharedUses)>(kSharedUses);

}  // namespace

SubsystemTables animated_props_shared_users_registrations()
{
    return {.name = "animated_props shared users", .events = kSharedEntries};
}

}  // namespace qwv2
