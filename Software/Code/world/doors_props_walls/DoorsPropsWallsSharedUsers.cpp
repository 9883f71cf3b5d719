// The doors props walls objects that share a handler with objects of other folders, by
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
    {objBaseFrameTopShadowProp, objBaseFrameTopShadowProp},  // 111
    {object_899, object_899},                                // 899
    {object_1098, object_1099},                              // 1098-1099
    {object_1121, object_1121},                              // 1121
    {objFramedParallaxPane, objFramedParallaxPane},          // 1124
    {objDoubleShadowedProp, objDoubleShadowedProp},          // 1240
    {objFaintBaseProp, objFaintBaseProp},                    // 1291
    {objTopFrameProp, objTranslucentTopProp},                // 1299-1300
    {objStillOverlaidProp, objStillOverlaidProp},            // 1327
    {objSolidObstacleAlt, objSolidObstacleAlt},              // 1505
    {objOffsetFrameProp, objOffsetFrameProp},                // 1658
    {object_1685, object_1685},                              // 1685
    {object_1712, object_1712},                              // 1712
    {object_1753, object_1755},                              // 1753-1755
    {object_1898, object_1898},                              // 1898
    {object_1905, object_1905},                              // 1905
    {objLayeredFrameProp1908, objLayeredFrameProp1908},      // 1908
    {object_1920, object_1922},                              // 1920-1922
    {object_1928, object_1928},                              // 1928
    {object_1945, object_1945},                              // 1945
    {objUnderlaidProp, objUnderlaidProp},                    // 1981
    {object_2156, object_2156},                              // 2156
    {object_2234, object_2234},                              // 2234
};

// Still again at the end of the animation: it plays once each time it is
// started.
constexpr ObjectRun kStopAnimationAtEnd[] = {
    {objOccasionalAnimPropB, objOccasionalAnimPropB},  // 1039
    {objOccasionalAnimPropA, objOccasionalAnimPropA},  // 1043
};

// Still on a random whole frame.
constexpr ObjectRun kRandomFrameCreates[] = {
    {objOverlaidProp, objOverlaidProp},  // 762
};

// Still, turned, on a random whole frame.
constexpr ObjectRun kRandomFrameAngleCreates[] = {
    {object_2151, object_2151},  // 2151
};

// Still on a frame below 5, turned.
constexpr ObjectRun kFrameBelow5AngleCreates[] = {
    {object_789, object_789},    // 789
    {object_1560, object_1560},  // 1560
    {object_1563, object_1563},  // 1563
};

// Still on a frame below 7, turned.
constexpr ObjectRun kFrameBelow7AngleCreates[] = {
    {object_703, object_703},  // 703
    {object_732, object_734},  // 732-734
    {object_740, object_740},  // 740
};

// Gone at the end of the animation.
constexpr ObjectRun kGoneAtAnimationEnd[] = {
    {objShotImpactEffect, objShotImpactEffect},  // 149
    {objGlintEffect, objGlintEffect},            // 821
};

constexpr SharedHandlerUse kSharedUses[] = {
    {kStopAnimationCreates, gml::kEventCreate, 0, prop_stop_animation},
    {kStopAnimationAtEnd, gml::kEventOther, gml::kOtherAnimationEnd, prop_stop_animation},
    {kRandomFrameCreates, gml::kEventCreate, 0, prop_freeze_random_frame},
    {kRandomFrameAngleCreates, gml::kEventCreate, 0, prop_freeze_random_frame_and_angle},
    {kFrameBelow5AngleCreates, gml::kEventCreate, 0, prop_freeze_frame_below_5_and_angle},
    {kFrameBelow7AngleCreates, gml::kEventCreate, 0, prop_freeze_frame_below_7_and_angle},
    {kGoneAtAnimationEnd, gml::kEventOther, gml::kOtherAnimationEnd, destroy_self_handler},
};

constexpr auto kSharedEntries = shared_handler_entries<shared_handler_entry_count(kSharedUses)>(kSharedUses);

}  // namespace

SubsystemTables doors_props_walls_shared_users_registrations()
{
    return {.name = "doors_props_walls shared users", .events = kSharedEntries};
}

}  // namespace qwv2
