// The story actors objects that share a handler with objects of other folders, by
// handler and event, as runs of object indexes. Every pair here is
// registered here only.
#include "Software/Code/base/SharedHandlerUsers.h"
#include "Software/Code/kit/handlers/ShadowedSelfDraw.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// The prop shadowed draw.
constexpr ObjectRun kShadowedDraws[] = {
    {objSceneDropOffCar, objSceneDropOffCar},            // 1109
    {objSceneShooter, objSceneShooter},                  // 1788
    {objSceneBystanderTalker, objSceneBystanderTalker},  // 1968
    {objSceneCorpseTalker, objSceneCorpseTalker},        // 1970
    {objSceneExitGuard, objSceneExitGuard},              // 2230
};

constexpr SharedHandlerUse kSharedUses[] = {
    {kShadowedDraws, gml::kEventDraw, 0, draw_self_shadowed_handler},
};

constexpr auto kSharedEntries = shared_handler_entries<shared_handler_entry_count(kSharedUses)>(kSharedUses);

}  // namespace

SubsystemTables story_actors_shared_users_registrations()
{
    return {.name = "story_actors shared users", .events = kSharedEntries};
}

}  // namespace qwv2
