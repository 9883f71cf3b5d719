// The scene doubles objects that share a handler with objects of other folders, by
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
    {objWalkDownSceneDouble, objWalkDownSceneDouble},    // 1330
    {objStrikerSceneAnchor, objStrikerSceneAnchor},      // 1469
    {objTimedRiseSceneDouble, objTimedRiseSceneDouble},  // 1962
};

// Still: create of the props that show one frame.
constexpr ObjectRun kStopAnimationCreates[] = {
    {objCameraPinnedSceneDouble, objCameraPinnedSceneDouble},  // 998
    {objScriptedKillAnimation, objScriptedKillAnimation},      // 2101
};

// Still again at the end of the animation: it plays once each time it is
// started.
constexpr ObjectRun kStopAnimationAtEnd[] = {
    {objIdleSceneDouble, objIdleSceneDouble},  // 1044
};

constexpr SharedHandlerUse kSharedUses[] = {
    {kShadowedDraws, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {kStopAnimationCreates, gml::kEventCreate, 0, prop_stop_animation},
    {kStopAnimationAtEnd, gml::kEventOther, gml::kOtherAnimationEnd, prop_stop_animation},
};

constexpr auto kSharedEntries = shared_handler_entries<shared_handler_entry_count(kSharedUses)>(kSharedUses);

}  // namespace

SubsystemTables scene_doubles_shared_users_registrations()
{
    return {.name = "scene_doubles shared users", .events = kSharedEntries};
}

}  // namespace qwv2
