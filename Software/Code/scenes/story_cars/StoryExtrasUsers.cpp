// The still extras' shared create, one entry per object of the extras'
// table; the other story characters register in
// StoryCarsRegistrations.cpp and the other story folders.
#include "Software/Code/base/SharedHandlerUsers.h"
#include "Software/Code/scenes/story_cars/SceneExtras.h"

namespace qwv2 {

namespace {

constexpr ObjectRun kStillExtraRuns[] = {
    {catalogue::ObjectId::object_897, catalogue::ObjectId::object_898},
    {catalogue::ObjectId::object_920, catalogue::ObjectId::object_920},
    {catalogue::ObjectId::object_923, catalogue::ObjectId::object_924},
    {catalogue::ObjectId::object_1466, catalogue::ObjectId::object_1468},
    {catalogue::ObjectId::object_1629, catalogue::ObjectId::object_1630},
    {catalogue::ObjectId::object_1632, catalogue::ObjectId::object_1636},
};

constexpr SharedHandlerUse kUses[] = {
    {kStillExtraRuns, gml::kEventCreate, 0, still_extra_create},
};

constexpr auto kEntries = shared_handler_entries<shared_handler_entry_count(kUses)>(kUses);

}  // namespace

SubsystemTables story_cars_extras_registrations() { return {.name = "story_cars extras", .events = kEntries}; }

}  // namespace qwv2
