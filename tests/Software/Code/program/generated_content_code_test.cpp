// The creation code of the rooms only the generated content has (its demo
// rooms, the stairs and gates of its furnished floors, the starts of the
// floors a stair leads to) is the runtime's once the game has loaded the
// content tool's archive, and none of it over an archive without the tool's
// marker: there a room with the same index and placed ids runs only what
// the level data's keys give it.
#include <gtest/gtest.h>

#include "Software/Code/DemoApp.h"
#include "catalogue/CreationCodeKeys.h"

namespace {

using demoapp::Marker;
using namespace qwv2::catalogue;

class GeneratedContentCode : public ::testing::TestWithParam<Marker>, protected demoapp::DemoApp {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(demoapp::write_content(folder_, demoapp::content_tool_file("demo.json"),
                                                       demoapp::RoomsTable::Whole, GetParam()));
        qwv2::progress::reset_native_state();
        ASSERT_TRUE(qwv2::register_game_events(qwv2::game_subsystems()));
        Open(folder_);
    }

    void TearDown() override { Close(); }

    filetest::TempFolder folder_;
};

TEST_P(GeneratedContentCode, TheGeneratedRoomsKeysRunOnlyOverTheContentToolsArchive)
{
    const bool generated = GetParam() == Marker::Kept;
    ASSERT_GT(std::size(kGeneratedInstanceCodeKeys), 0u);
    EXPECT_EQ(gml::get_instance_creation_code(ToIndex(RoomId::rmFirstLevelRoom), 111901), nullptr)
        << "nothing of the generated rooms before the content is loaded";
    ASSERT_EQ(app_->Init(), 1) << "every loader stage ran";
    for (const InstanceCodeKey& key : kGeneratedInstanceCodeKeys)
        EXPECT_EQ(gml::get_instance_creation_code(ToIndex(key.room), key.instanceId) != nullptr, generated)
            << "room " << ToIndex(key.room) << ", instance " << key.instanceId;
    for (const RoomCodeKey& key : kGeneratedRoomCodeKeys)
        EXPECT_EQ(gml::get_room_creation_code(ToIndex(key.room)) != nullptr, generated) << "room " << ToIndex(key.room);
    // The level data's keys are the game's own over any content.
    for (const InstanceCodeKey& key : kInstanceCodeKeys)
        ASSERT_NE(gml::get_instance_creation_code(ToIndex(key.room), key.instanceId), nullptr)
            << "room " << ToIndex(key.room) << ", instance " << key.instanceId;
    for (const RoomCodeKey& key : kRoomCodeKeys)
        ASSERT_NE(gml::get_room_creation_code(ToIndex(key.room)), nullptr) << "room " << ToIndex(key.room);
}

INSTANTIATE_TEST_SUITE_P(Archives, GeneratedContentCode, ::testing::Values(Marker::Kept, Marker::Removed),
                         [](const ::testing::TestParamInfo<Marker>& info) {
                             return info.param == Marker::Kept ? "TheContentTools" : "WithoutItsMarker";
                         });

}  // namespace
