// One placed id keyed in three rooms, through the lookup the game builds
// from its registrations: two of the rooms share one body, the third has
// another, and each body does what its room asks of the instance.
#include <gtest/gtest.h>

#include "Software/Code/base/GameEvents.h"
#include "tests/support/LevelRoom.h"
#include "runekiln/lib/rooms/CreationCode.h"

namespace qwv2 {
SubsystemTables creation_code_registrations();
}  // namespace qwv2

namespace choicetest {
namespace {

using B = gml::script::Builtin;

constexpr int32_t kSharedId = 101821;

struct SharedIdKey {
    RoomId room;
    double frame;  // the image_index its body sets
};

constexpr SharedIdKey kSharedIdKeys[] = {
    {RoomId::room_97, 1},
    {RoomId::room_153, 1},
    {RoomId::room_163, 2},
};

class SharedIdKeys : public LevelRoom {
protected:
    void SetUp() override
    {
        LevelRoom::SetUp();
        if (HasFatalFailure()) return;
        static constexpr qwv2::SubsystemTablesFunction kCreationCode[] = {&qwv2::creation_code_registrations};
        lists_ = std::make_unique<qwv2::GameRegistrationLists>(kCreationCode);
        gml::creation_code_set(lists_->CreationCode());
    }
    void TearDown() override
    {
        gml::creation_code_set({});
        lists_.reset();
        LevelRoom::TearDown();
    }

    std::unique_ptr<qwv2::GameRegistrationLists> lists_;
};

TEST_F(SharedIdKeys, EachRoomFindsTheBodyThatSetsItsFrame)
{
    for (const SharedIdKey& key : kSharedIdKeys) {
        SCOPED_TRACE(ToIndex(key.room));
        gml::CreationCodeFunction body = gml::get_instance_creation_code(ToIndex(key.room), kSharedId);
        ASSERT_NE(body, nullptr);
        gml::GMLInstance* instance = Create(ObjectId::objLevelExitTrigger);
        body(instance, instance);
        EXPECT_EQ(gml::script::get(instance, B::image_index), key.frame);
    }
    EXPECT_EQ(gml::get_instance_creation_code(ToIndex(RoomId::room_97), kSharedId),
              gml::get_instance_creation_code(ToIndex(RoomId::room_153), kSharedId))
        << "one body for the same text";
    EXPECT_NE(gml::get_instance_creation_code(ToIndex(RoomId::room_97), kSharedId),
              gml::get_instance_creation_code(ToIndex(RoomId::room_163), kSharedId));
}

}  // namespace
}  // namespace choicetest
