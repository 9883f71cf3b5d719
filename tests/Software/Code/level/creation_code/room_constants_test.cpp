// The room constants' binder: a room constant holds its room's index once
// the rooms pool has that room, and stays Undefined without room data.
#include <gtest/gtest.h>

#include "Software/Code/base/ResourceConstants.h"
#include "Software/Code/level/creation_code/RoomConstants.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/value/GMLValue.h"
#include "tests/support/GameWorld.h"

namespace {

class RoomConstants : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(world_.Start(
            {.name = "room constants test",
             .options = {.resourceCounts = gml::ResourceCounts{69, 94, 2334, 387, 157, 4079}, .resources = true}}));
    }
    // The constants are the program's: they are left unbound for the next
    // test (without the pools every constant binds to Undefined).
    void TearDown() override
    {
        EXPECT_TRUE(world_.Stop());
        bind_room_constants();
    }

    static gml::ValueTag Tag(int32_t room) { return gml::value_tag(resource_constant(ResourceKind::Room, room)); }

    worldsupport::GameWorld world_;
};

TEST_F(RoomConstants, WithoutRoomDataNoRoomConstantIsBound)
{
    bind_room_constants();
    for (int32_t room : {0, 386}) EXPECT_EQ(Tag(room), gml::ValueTag::Undefined) << room;
}

TEST_F(RoomConstants, ARoomOfThePoolBindsItsConstantToItsIndex)
{
    gml::HandleRegistry::Instance()->Rooms().CreateAt(386);
    bind_room_constants();
    EXPECT_EQ(gml::value_number(resource_constant(ResourceKind::Room, 386)), 386.0);
    EXPECT_EQ(Tag(0), gml::ValueTag::Undefined) << "a room the pool lacks";
}

}  // namespace
