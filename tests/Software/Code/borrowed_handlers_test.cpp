// The handlers that a folder's tests register themselves, in place of the
// table of the folder whose object it is (so that the test program does not
// link that folder): each is the handler that folder's own table registers
// for the object and event, so the tests play the object as the game does.
#include <gtest/gtest.h>

#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/SpawningStubs.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/events/EventTypes.h"

namespace qwv2 {
SubsystemTables emitters_registrations();
}  // namespace qwv2

namespace {

using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;

struct Borrowed {
    const char* where;  // the tests that register it
    qwv2::SubsystemTablesFunction home;
    ObjectId object;
    int32_t type;
    int32_t subtype;
    gml::EventHandler handler;
};

const Borrowed kBorrowed[] = {
    {"scenes/scene_start ambient sprites: the orbit anchor", &qwv2::emitters_registrations, ObjectId::objOrbitAnchor,
     gml::kEventCreate, 0, objFollowerAnchor_Create},
};

TEST(BorrowedHandlers, EachIsTheOneItsHomeRegisters)
{
    for (const Borrowed& b : kBorrowed) {
        SCOPED_TRACE(b.where);
        const qwv2::SubsystemTables home = b.home();
        int found = 0;
        for (const qwv2::EventEntry& entry : home.events) {
            const gml::EventRegistration& r = entry.registration;
            if (r.object != ToIndex(b.object) || r.type != b.type || r.subtype != b.subtype) continue;
            ++found;
            EXPECT_EQ(r.handler, b.handler) << home.name << " registers another handler";
        }
        EXPECT_EQ(found, 1) << home.name << " registers the event " << found << " times";
    }
}

}  // namespace
