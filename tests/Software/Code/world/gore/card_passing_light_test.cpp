// The level-name card's passing posts: in the card's room a post travels
// left and ends once past 64 px left of the edge; in the title transition
// room it runs right and ends at its first step past the room's width (not
// the width and its own 64 more); in any other room it neither moves by
// itself nor ends.
#include <gtest/gtest.h>

#include "runekiln/lib/events/EventTypes.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
SubsystemTables gore_registrations();
SubsystemTables gore_shared_users_registrations();
}  // namespace qwv2

namespace {

using namespace props_test;

constexpr int32_t kCardRoom = 5;
constexpr int32_t kTransitionRoom = 182;

class CardPassingLight : public PropsRoomTest {
protected:
    std::vector<qwv2::SubsystemTables> Tables() override
    {
        return {qwv2::gore_shared_users_registrations(), qwv2::gore_registrations()};
    }
    static double RoomWidth() { return gml::value_number(&gml::room_width_global()); }
    // One normal step of `self` alone.
    static void StepOf(GMLInstance* self)
    {
        const script::Value type(gml::kEventStep), subtype(gml::kStepNormal);
        gml::event_perform(self, self, type.get(), subtype.get());
    }
};

TEST_F(CardPassingLight, InTheCardsRoomThePostTravelsLeftAndEndsPastTheEdge)
{
    EnterRoom(kCardRoom);
    GMLInstance* post = Put(ObjectId::objCardPassingLight, -64, 0);
    EXPECT_EQ(Get(post, Builtin::hspeed), -8);
    StepOf(post);
    EXPECT_EQ(Count(ObjectId::objCardPassingLight), 1u) << "at -64 the post stays";
    script::set(post, Builtin::x, -64.5);
    StepOf(post);
    EXPECT_EQ(Count(ObjectId::objCardPassingLight), 0u);
}

TEST_F(CardPassingLight, InTheTransitionRoomThePostEndsJustPastTheRoomsWidth)
{
    const double width = RoomWidth();
    struct Case {
        int32_t room;
        double hspeed;
        double x;
        bool gone;
    } const cases[] = {{kTransitionRoom, 6, width, false},
                       {kTransitionRoom, 6, width + 0.5, true},
                       {7, 0, width + 100, false},
                       {7, 0, -500, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        SCOPED_TRACE(c.x);
        EnterRoom(c.room);
        GMLInstance* post = Put(ObjectId::objTitleCardDrifter, 0, 0);
        EXPECT_EQ(Get(post, Builtin::hspeed), c.hspeed);
        const double phase = Get(post, VariableId::wave_phase);
        script::set(post, Builtin::x, c.x);
        StepOf(post);
        EXPECT_EQ(Count(ObjectId::objTitleCardDrifter), c.gone ? 0u : 1u);
        if (!c.gone) {
            EXPECT_EQ(Get(post, VariableId::wave_phase), phase + 4);
            gml::instance_destroy(post);
            gml::InstanceManager::Instance()->FlushDestroyQueue();
        }
    }
}

}  // namespace
