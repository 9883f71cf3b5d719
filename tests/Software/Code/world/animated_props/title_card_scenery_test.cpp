// The level-name card's ground tiles and sparks in the card's room: the
// tiles travel left at their row's speed and come back a room's width and
// their own further right once at their wrap, and a spark animates at a
// random speed.
#include <gtest/gtest.h>

#include "runekiln/lib/events/EventTypes.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/Software/Code/world/animated_props/AnimatedPropsRoomTest.h"

namespace {

using namespace animated_props_test;

constexpr int32_t kCardRoom = 5;

class TitleCardScenery : public AnimatedPropsRoomTest {
protected:
    static double RoomWidth() { return gml::value_number(&gml::room_width_global()); }
    // One normal step of `self` alone.
    static void StepOf(GMLInstance* self)
    {
        const script::Value type(gml::kEventStep), subtype(gml::kStepNormal);
        gml::event_perform(self, self, type.get(), subtype.get());
    }
};

TEST_F(TitleCardScenery, TheTilesTravelLeftInTheCardsRoomAndWrapPastTheEdge)
{
    EnterRoom(kCardRoom);
    GMLInstance* wide = Put(ObjectId::objCardGroundTileWide, -240, 0);
    GMLInstance* narrow = Put(ObjectId::objCardGroundTileNarrow, -119, 0);
    GMLInstance* spark = Put(ObjectId::objCardSpark, 0, 0);
    EXPECT_EQ(Get(wide, Builtin::hspeed), -7);
    EXPECT_EQ(Get(narrow, Builtin::hspeed), -7.5);
    const double sparkSpeed = Get(spark, Builtin::image_speed);
    EXPECT_TRUE(sparkSpeed >= 0.2 && sparkSpeed < 0.5) << sparkSpeed;

    for (GMLInstance* self : {wide, narrow}) StepOf(self);
    EXPECT_EQ(Get(wide, Builtin::x), -240 + RoomWidth() + 240) << "wraps at -240";
    EXPECT_EQ(Get(narrow, Builtin::x), -119) << "not yet at -120";
    EXPECT_EQ(Get(wide, VariableId::wave_phase), 4);
}

}  // namespace
