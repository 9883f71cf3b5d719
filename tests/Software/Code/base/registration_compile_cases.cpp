// Registrations the compiler must refuse, one per CASE, and one it must
// accept (CASE_GOOD), compiled by registration_compile_check.cmake.
#include "Software/Code/base/Registration.h"
#include "Software/Code/level/creation_code/BodyRegistry.h"
#include "Software/Code/level/creation_code/FirstBlockBodies.h"

namespace {

using namespace qwv2;
using enum catalogue::ObjectId;
using enum catalogue::RoomId;

void on_event(gml::GMLInstance*, gml::GMLInstance*) {}
bool on_input(int32_t, int32_t) { return false; }

#if defined(CASE_GOOD)
constexpr EventEntry kEvents[] = {
    {objPlayerParent, gml::kEventAlarm, 0, on_event},
    {objPlayerParent, gml::kEventCollision, objWall, on_event},
};
constexpr InputFilterEntry kFilters[] = {{objPlayerParent, on_input}};
constexpr RoomCodeEntry kRoomCode[] = {{rmMenuHome, on_event}};
constexpr InstanceCodeEntry kInstanceCode[] = {{rmMenuHome, 100123, on_event}};
constexpr creation_code::BodyFunctions kBodies = creation_code::index_bodies(creation_code::kFirstBlockBodies);
#elif defined(CASE_NUMBER)
constexpr EventEntry kEvents[] = {{36, gml::kEventAlarm, 0, on_event}};
#elif defined(CASE_UNCATALOGUED)
constexpr EventEntry kEvents[] = {{catalogue::ObjectId(1), gml::kEventAlarm, 0, on_event}};
#elif defined(CASE_PAST_THE_CATALOGUE)
constexpr EventEntry kEvents[] = {{static_cast<catalogue::ObjectId>(9999), gml::kEventAlarm, 0, on_event}};
#elif defined(CASE_TYPE)
constexpr EventEntry kEvents[] = {{objPlayerParent, 11, 0, on_event}};
#elif defined(CASE_SUBTYPE_OBJECT)
constexpr EventEntry kEvents[] = {{objPlayerParent, gml::kEventAlarm, objWall, on_event}};
#elif defined(CASE_FILTER_NUMBER)
constexpr InputFilterEntry kFilters[] = {{36, on_input}};
#elif defined(CASE_FILTER_UNCATALOGUED)
constexpr InputFilterEntry kFilters[] = {{catalogue::ObjectId(1), on_input}};
#elif defined(CASE_ROOM_NUMBER)
constexpr RoomCodeEntry kRoomCode[] = {{11, on_event}};
#elif defined(CASE_ROOM_UNCATALOGUED)
constexpr RoomCodeEntry kRoomCode[] = {{catalogue::RoomId(4), on_event}};
#elif defined(CASE_INSTANCE_ROOM_UNCATALOGUED)
constexpr InstanceCodeEntry kInstanceCode[] = {{catalogue::RoomId(4), 100123, on_event}};
#elif defined(CASE_BODY_WITHOUT_FUNCTION)
// The block without its first body, the file's first.
constexpr creation_code::BodyFunctions kBodies =
    creation_code::index_bodies(std::span<const creation_code::BodyCode>(creation_code::kFirstBlockBodies).subspan(1));
static_assert(creation_code::EveryBodyHasAFunction<creation_code::first_body_without_function(kBodies)>::value);
#elif defined(CASE_BODY_TWICE)
constexpr creation_code::BodyFunctions kBodies =
    creation_code::index_bodies(creation_code::kFirstBlockBodies, creation_code::kFirstBlockBodies);
#elif defined(CASE_BODY_NOT_IN_THE_KEYS)
constexpr creation_code::BodyCode kBlock[] = {{catalogue::CreationCodeBody::icc_1_100000, on_event}};
#endif

}  // namespace
