// The story cars objects that share a handler with objects of other folders, by
// handler and event, as runs of object indexes. Every pair here is
// registered here only.
#include "Software/Code/base/SharedHandlerUsers.h"
#include "Software/Code/kit/handlers/ShadowedSelfDraw.h"
#include "Software/Code/kit/handlers/SharedPropHandlers.h"
#include "Software/Code/scenes/story_cars/SceneExtras.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// The prop shadowed draw.
constexpr ObjectRun kShadowedDraws[] = {
    {object_897, object_898},                          // 897-898
    {object_920, object_920},                          // 920
    {object_923, object_924},                          // 923-924
    {object_1466, object_1468},                        // 1466-1468
    {object_1629, object_1630},                        // 1629-1630
    {object_1632, objSceneIdleExtra},                  // 1632-1637
    {objSceneDriveInVehicle, objSceneDriveInVehicle},  // 1941
};

// Still: create of the props that show one frame.
constexpr ObjectRun kStopAnimationCreates[] = {
    {objSceneDrivenFigure, objSceneDrivenFigure},  // 1699
};

// At 0.1 frames a step from the create.
constexpr ObjectRun kSlowAnimationCreates[] = {
    {objSceneGlowSprite, objSceneGlowSprite},  // 1436
};

constexpr ObjectRun kStillExtraRuns[] = {
    {object_897, object_898},    // 897-898
    {object_920, object_920},    // 920
    {object_923, object_924},    // 923-924
    {object_1466, object_1468},  // 1466-1468
    {object_1629, object_1630},  // 1629-1630
    {object_1632, object_1636},  // 1632-1636
};

constexpr SharedHandlerUse kSharedUses[] = {
    {kShadowedDraws, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {kStopAnimationCreates, gml::kEventCreate, 0, prop_stop_animation},
    {kSlowAnimationCreates, gml::kEventCreate, 0, prop_slow_animation},
    {kStillExtraRuns, gml::kEventCreate, 0, still_extra_create},
};

constexpr auto kSharedEntries = shared_handler_entries<shared_handler_entry_count(kSharedUses)>(kSharedUses);

}  // namespace

SubsystemTables story_cars_shared_users_registrations()
{
    return {.name = "story_cars shared users", .events = kSharedEntries};
}

}  // namespace qwv2
