// The story directors objects that share a handler with objects of other folders, by
// handler and event, as runs of object indexes. Every pair here is
// registered here only.
#include "Software/Code/base/SharedHandlerUsers.h"
#include "Software/Code/kit/handlers/ShadowedSelfDraw.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// The prop shadowed draw.
constexpr ObjectRun kShadowedDraws[] = {
    {objSceneOpeningDirector, objSceneOpeningDirector},  // 1804
};

constexpr SharedHandlerUse kSharedUses[] = {
    {kShadowedDraws, gml::kEventDraw, 0, draw_self_shadowed_handler},
};

constexpr auto kSharedEntries = shared_handler_entries<shared_handler_entry_count(kSharedUses)>(kSharedUses);

}  // namespace

SubsystemTables story_directors_shared_users_registrations()
{
    return {.name = "story_directors shared users", .events = kSharedEntries};
}

}  // namespace qwv2
