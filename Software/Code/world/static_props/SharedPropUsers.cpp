// Who uses the small prop handlers that settle how an instance's own sprite
// is shown, by handler and event, as runs of object indexes; and the five
// single props that set up their look in their own create. Every pair here
// is registered here only: a feature that builds another event of one of
// these objects registers that event in its own table.
#include "Software/Code/base/SharedHandlerUsers.h"
#include "Software/Code/kit/handlers/SharedPropHandlers.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// Still: create of the props that show one frame.
constexpr ObjectRun kLeftStopAnimationCreates[] = {
    {objDroppedGear, objDroppedGear},                          // 707
    {objOverlayProp, objOverlayProp},                          // 919
    {objCameraPinnedSceneDouble, objCameraPinnedSceneDouble},  // 998
    {objLayeredFrameProp, objLayeredFrameProp},                // 1292
    {objSceneDrivenFigure, objSceneDrivenFigure},              // 1699
    {objScriptedKillAnimation, objScriptedKillAnimation},      // 2101
    {objTwoFrameProp, objTwoFrameProp},                        // 2281
};

// Still again at the end of the animation: it plays once each time it is
// started.
constexpr ObjectRun kLeftStopAnimationAtEnd[] = {
    {objIntervalAnimProp, objIntervalAnimProp},  // 158
    {objIdleSceneDouble, objIdleSceneDouble},    // 1044
    {objBumpProp, objBumpProp},                  // 1215
    {objSwapTalker, objSwapTalker},              // 1263
    {objBumpPropSided, objBumpPropSided},        // 2094
};

// At 0.1 frames a step from the create.
constexpr ObjectRun kLeftSlowAnimationCreates[] = {
    {objSceneGlowSprite, objSceneGlowSprite},  // 1436
};

// Still on a random whole frame.
constexpr ObjectRun kLeftRandomFrameCreates[] = {
    {objTripleGlowLamp, objTripleGlowLamp},  // 247
};

// Still on a frame below 5, turned.
constexpr ObjectRun kLeftFrameBelow5AngleCreates[] = {
    {objGlintSpot, objGlintSpot},  // 1561
};

constexpr SharedHandlerUse kUses[] = {
    {kLeftStopAnimationCreates, gml::kEventCreate, 0, prop_stop_animation},
    {kLeftStopAnimationAtEnd, gml::kEventOther, gml::kOtherAnimationEnd, prop_stop_animation},
    {kLeftSlowAnimationCreates, gml::kEventCreate, 0, prop_slow_animation},
    {kLeftRandomFrameCreates, gml::kEventCreate, 0, prop_freeze_random_frame},
    {kLeftFrameBelow5AngleCreates, gml::kEventCreate, 0, prop_freeze_frame_below_5_and_angle},
};

constexpr auto kEntries = shared_handler_entries<shared_handler_entry_count(kUses)>(kUses);

}  // namespace

SubsystemTables shared_prop_registrations() { return {.name = "static_props shared", .events = kEntries}; }

}  // namespace qwv2
