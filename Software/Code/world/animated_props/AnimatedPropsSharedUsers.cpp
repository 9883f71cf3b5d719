// The animated props objects that share a handler with objects of other folders, by
// handler and event, as runs of object indexes. Every pair here is
// registered here only.
#include "Software/Code/base/SharedHandlerUsers.h"
#include "Software/Code/kit/handlers/DestroySelf.h"
#include "Software/Code/kit/handlers/ShadowedSelfDraw.h"
#include "Software/Code/kit/handlers/SharedPropHandlers.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// The prop shadowed draw.
constexpr ObjectRun kShadowedDraws[] = {
    {object_294, object_294},                            // 294
    {object_296, object_296},                            // 296
    {object_300, object_300},                            // 300
    {objLoopingPropA, objLoopingPropA},                  // 691
    {objLoopingPropB, objLoopingPropB},                  // 719
    {objProximityDoor, objProximityDoor},                // 782
    {objProximityDoorSlow, objProximityDoorSlow},        // 988
    {objTalkingSceneFigure, objTalkingSceneFigure},      // 1047
    {objDirectorSceneFigureC, objDirectorSceneFigureC},  // 1107
    {object_1310, object_1310},                          // 1310
    {object_1312, object_1314},                          // 1312-1314
    {objPusherSpawner, objPusherSpawner},                // 1372
    {objDepartingProp, objDepartingProp},                // 1375
    {object_1425, object_1425},                          // 1425
    {object_1428, object_1432},                          // 1428-1432
    {objPausingLoopProp, objPausingLoopProp},            // 1572
    {objTriggerSceneFigureC, objTriggerSceneFigureC},    // 1613
    {object_1650, object_1651},                          // 1650-1651
    {object_1653, object_1653},                          // 1653
    {objFastLoopProp, objFastLoopProp},                  // 1684
    {objProximityDoorB, objProximityDoorB},              // 1695
    {object_1705, object_1705},                          // 1705
    {objStartledFlyer, objStartledFlyer},                // 1743
    {objPlayerPoseSpot, objPlayerPoseSpot},              // 1936
    {objIdleAnimatedProp, objIdleAnimatedProp},          // 1948
    {object_1977, object_1977},                          // 1977
    {object_2061, object_2061},                          // 2061
    {object_2063, object_2063},                          // 2063
    {object_2072, object_2073},                          // 2072-2073
    {object_2076, object_2076},                          // 2076
    {objChancePauseAnimProp, objChancePauseAnimProp},    // 2115
    {objStagedThrower, objRepeatingThrower},             // 2117-2118
    {object_2188, object_2188},                          // 2188
    {objShutterProp, objShutterProp},                    // 2191
    {objTumblingPiece, objTumblingPiece},                // 2202
    {object_2207, object_2210},                          // 2207-2210
    {objSlowPausingProp, objSlowPausingProp},            // 2227
    {objLongPauseAnimProp, objLongPauseAnimProp},        // 2285
    {object_2304, object_2304},                          // 2304
};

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

// Each row joins a run table to an event kind, a number within that kind and the handler that
// answers it. The number picks the alarm for alarm events and the animation end for the Other
// kind. An object may stand in several tables: 1613 gets the shadowed draw, the slow create and
// the slow alarm 0. One handler may also serve several events, as prop_stop_animation does for
// create and animation end. A run includes both its ends, so 1312 to 1314 covers three objects. A
// table takes effect only through a row here.
constexpr SharedHandlerUse kSharedUses[] = {
    {kShadowedDraws, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {kStopAnimationCreates, gml::kEventCreate, 0, prop_stop_animation},
    {kStopAnimationAtEnd, gml::kEventOther, gml::kOtherAnimationEnd, prop_stop_animation},
    {kSlowAnimationCreates, gml::kEventCreate, 0, prop_slow_animation},
    {kSlowAnimationAlarm0, gml::kEventAlarm, 0, prop_slow_animation},
    {kGoneAtAnimationEnd, gml::kEventOther, gml::kOtherAnimationEnd, destroy_self_handler},
};

// The rows are passed twice: first inside the template argument, to count the entries, because an
// array's size must be known at compile time, and then as the ordinary argument that fills the
// array. Both uses must name the same table, or the size would no longer fit the contents. Since
// the count is computed from the rows, a change to the tables above needs no number updated by
// hand.
constexpr auto kSharedEntries = shared_handler_entries<shared_handler_entry_count(kSharedUses)>(kSharedUses);

}  // namespace

// This is the one name here that other files can link to; the run tables, the rows and the built
// entries sit in the unnamed namespace and are reached only through the value returned. Calling it
// computes nothing, since the entries were already built at compile time.
SubsystemTables animated_props_shared_users_registrations()
{
    // The entries have static storage, so they outlive this call and whatever refers to them stays
    // valid for the whole run. A local array would not give that. Members of the struct that are
    // not named here keep their default values.
    return {.name = "animated_props shared users", .events = kSharedEntries};
}

}  // namespace qwv2
