// The story scenes objects that share a handler with objects of other folders, by
// handler and event, as runs of object indexes. Every pair here is
// registered here only.
#include "Software/Code/base/SharedHandlerUsers.h"
#include "Software/Code/kit/handlers/ShadowedSelfDraw.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// The prop shadowed draw.
constexpr ObjectRun kShadowedDraws[] = {
    {object_68, object_68},                            // 68
    {object_75, object_75},                            // 75
    {object_279, object_279},                          // 279
    {objCharredBody, objCharredBody},                  // 774
    {object_908, object_908},                          // 908
    {object_959, object_959},                          // 959
    {object_1205, object_1205},                        // 1205
    {object_1244, object_1245},                        // 1244-1245
    {object_1322, object_1322},                        // 1322
    {object_1328, object_1328},                        // 1328
    {object_1426, object_1427},                        // 1426-1427
    {objWalkInDialogueScene, objWalkInDialogueScene},  // 1433
    {object_1497, object_1497},                        // 1497
    {object_1519, object_1519},                        // 1519
    {objOverlayTalkScene, objOverlayTalkScene},        // 1566
    {object_1648, object_1648},                        // 1648
    {object_1654, object_1655},                        // 1654-1655
    {object_1708, object_1711},                        // 1708-1711
    {objPressSpot, objPressSpot},                      // 1847
    {object_1923, object_1923},                        // 1923
    {object_2016, object_2016},                        // 2016
    {object_2074, object_2075},                        // 2074-2075
    {object_2154, object_2154},                        // 2154
    {object_2312, object_2314},                        // 2312-2314
};

// Ties the runs above to one event and one handler. Another shared handler needs its own run list
// and one more row here; the entry count below follows from this array.
constexpr SharedHandlerUse kSharedUses[] = {
    {kShadowedDraws, gml::kEventDraw, 0, draw_self_shadowed_handler},
};

// The entry count is worked out first, as a template argument, because the size of the resulting
// table must be known at compile time. A run names its first and last object, both included:
// object_1708 to object_1711 stands for four objects. The 24 runs above cover 33 objects in all,
// so a run must not span an index that belongs to an object without this draw.
constexpr auto kSharedEntries = shared_handler_entries<shared_handler_entry_count(kSharedUses)>(kSharedUses);

}  // namespace

// Returned under its own name, apart from the story_scenes tables. These objects have their create
// or step rows there and their draw here, so moving a draw between the two means removing it from
// the other.
SubsystemTables story_scenes_shared_users_registrations()
{
    return {.name = "story_scenes shared users", .events = kSharedEntries};
}

}  // namespace qwv2
