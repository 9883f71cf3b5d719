// The story talkers objects that share a handler with objects of other folders, by
// handler and event, as runs of object indexes. Every pair here is
// registered here only.
#include "Software/Code/base/SharedHandlerUsers.h"
#include "Software/Code/kit/handlers/ShadowedSelfDraw.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// The prop shadowed draw.
constexpr ObjectRun kShadowedDraws[] = {
    {objSceneConversationHost, objSceneConversationHost},      // 262
    {objSpotDialogueCharacter, objSpotDialogueCharacter},      // 1135
    {objCrowdDispersalTalker, objCrowdDispersalTalker},        // 1229
    {objClearedRoomTalker, objClearedRoomTalker},              // 1287
    {objSceneSpeakerCameraHost, objSceneSpeakerCameraHost},    // 1600
    {objCharacterHandoverTalker, objCharacterHandoverTalker},  // 2092
};

constexpr SharedHandlerUse kSharedUses[] = {
    {kShadowedDraws, gml::kEventDraw, 0, draw_self_shadowed_handler},
};

constexpr auto kSharedEntries = shared_handler_entries<shared_handler_entry_count(kSharedUses)>(kSharedUses);

}  // namespace

SubsystemTables story_talkers_shared_users_registrations()
{
    return {.name = "story_talkers shared users", .events = kSharedEntries};
}

}  // namespace qwv2
