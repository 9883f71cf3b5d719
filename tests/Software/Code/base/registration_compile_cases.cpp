// Registrations the compiler must refuse, one per CASE, and one it must
// accept (CASE_GOOD), compiled by registration_compile_check.cmake (the
// creation-code bodies' cases are in the creation code's tests).
#include "Software/Code/base/Registration.h"

namespace {

using namespace qwv2;
using enum catalogue::ObjectId;
using enum catalogue::RoomId;

// Empty bodies of the right signatures, so that a refused case fails because of its key and not
// because of its function.
void on_event(gml::GMLInstance*, gml::GMLInstance*) {}
bool on_input(int32_t, int32_t) { return false; }

#if defined(CASE_GOOD)
// Shows both accepted forms of subtype: a number for an alarm and a catalogued object for a
// collision.
constexpr EventEntry kEvents[] = {
    {objPlayerParent, gml::kEventAlarm, 0, on_event},
    {objPlayerParent, gml::kEventCollision, objWall, on_event},
};
constexpr InputFilterEntry kFilters[] = {{objPlayerParent, on_input}};
constexpr RoomCodeEntry kRoomCode[] = {{rmMenuHome, on_event}};
constexpr InstanceCodeEntry kInstanceCode[] = {{rmMenuHome, 100123, on_event}};
#elif defined(CASE_NUMBER)
// 36 is the index of objPlayerParent, yet a bare number is refused: the object must be given by
// its catalogue type.
constexpr EventEntry kEvents[] = {{36, gml::kEventAlarm, 0, on_event}};
#elif defined(CASE_UNCATALOGUED)
// The cast has the right type, but index 1 is a gap in the catalogue, so the value itself must be
// checked.
constexpr EventEntry kEvents[] = {{catalogue::ObjectId(1), gml::kEventAlarm, 0, on_event}};
#elif defined(CASE_PAST_THE_CATALOGUE)
constexpr EventEntry kEvents[] = {{static_cast<catalogue::ObjectId>(9999), gml::kEventAlarm, 0, on_event}};
#elif defined(CASE_TYPE)
constexpr EventEntry kEvents[] = {{objPlayerParent, 11, 0, on_event}};
#elif defined(CASE_SUBTYPE_OBJECT)
// An object as subtype belongs to a collision; an alarm must not take one.
constexpr EventEntry kEvents[] = {{objPlayerParent, gml::kEventAlarm, objWall, on_event}};
#elif defined(CASE_FILTER_NUMBER)
constexpr InputFilterEntry kFilters[] = {{36, on_input}};
#elif defined(CASE_FILTER_UNCATALOGUED)
constexpr InputFilterEntry kFilters[] = {{catalogue::ObjectId(1), on_input}};
#elif defined(CASE_ROOM_NUMBER)
// 11 is the index of rmFirstLevelRoom, refused as a bare number just as objects are.
constexpr RoomCodeEntry kRoomCode[] = {{11, on_event}};
#elif defined(CASE_ROOM_UNCATALOGUED)
constexpr RoomCodeEntry kRoomCode[] = {{catalogue::RoomId(4), on_event}};
#elif defined(CASE_INSTANCE_ROOM_UNCATALOGUED)
constexpr InstanceCodeEntry kInstanceCode[] = {{catalogue::RoomId(4), 100123, on_event}};
#endif

}  // namespace
