// The scene effects objects that share a handler with objects of other folders, by
// handler and event, as runs of object indexes. Every pair here is
// registered here only.
#include "Software/Code/base/SharedHandlerUsers.h"
#include "Software/Code/kit/handlers/ShadowedSelfDraw.h"
#include "Software/Code/kit/handlers/SharedPropHandlers.h"
#include "Software/Code/kit/handlers/StillPoseCreates.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// The prop shadowed draw.
constexpr ObjectRun kShadowedDraws[] = {
    {objSceneTriggerProp, objSceneTriggerProp},    // 263
    {objObjectiveCutscene, objObjectiveCutscene},  // 1470
    {objSideTalkPoint, objSideTalkPoint},          // 2130
};

// Still on a frame below 5.
constexpr ObjectRun kStillFrame5Creates[] = {
    {objSceneTriggerProp, objSceneTriggerProp},  // 263
};

// Still: create of the props that show one frame.
constexpr ObjectRun kStopAnimationCreates[] = {
    {objDroppedGear, objDroppedGear},  // 707
};

constexpr SharedHandlerUse kSharedUses[] = {
    {kShadowedDraws, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {kStillFrame5Creates, gml::kEventCreate, 0, create_still_frame5_handler},
    {kStopAnimationCreates, gml::kEventCreate, 0, prop_stop_animation},
};

constexpr auto kSharedEntries = shared_handler_entries<shared_handler_entry_count(kSharedUses)>(kSharedUses);

}  // namespace

SubsystemTables scene_effects_shared_users_registrations()
{
    return {.name = "scene_effects shared users", .events = kSharedEntries};
}

}  // namespace qwv2
