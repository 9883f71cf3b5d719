// The backdrops' shared create (a half turn of base_angle) as each of its six
// users runs it: the backdrops' own skies, the red pulse overlay and the
// scene start's two level-music backdrops, each through the table of the
// folder that registers it. Its users span the game's folders, so it stands
// with the tests of the whole game, whose program links every game library
// anyway.
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/base/Registration.h"
#include "tests/support/MenuRoom.h"

namespace qwv2 {
SubsystemTables backdrops_registrations();
SubsystemTables scene_start_registrations();
}  // namespace qwv2

namespace {

using namespace choicetest;

class CodeDrawnSkies : public MenuRoom {
protected:
    qwv2::SubsystemTables Tables() override { return qwv2::backdrops_registrations(); }
    std::vector<qwv2::SubsystemTables> MoreTables() override { return {qwv2::scene_start_registrations()}; }
    std::vector<int32_t> Rooms() override
    {
        return {ToIndex(RoomId::rmMenuHome), ToIndex(RoomId::room_2), ToIndex(RoomId::rmFirstLevelEntryRoom)};
    }
    double Width() override { return 640; }
    double Height() override { return 360; }
    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = MenuRoom::Options();
        options.input = true;  // the room changes ask for it
        return options;
    }
    void SetUp() override
    {
        MenuRoom::SetUp();
        if (HasFatalFailure()) return;
        EnterRoom(RoomId::room_2);
        SetView(0, 0, 640, 360, 0);
    }
    void TearDown() override
    {
        for (ObjectId o : made_) Clear(o);
        MenuRoom::TearDown();
    }
    gml::GMLInstance* Make(ObjectId object)
    {
        made_.push_back(object);
        return Create(object, 0, 0);
    }
    std::vector<ObjectId> made_;
};

TEST_F(CodeDrawnSkies, TheSharedCreateStartsEachUsersPhaseHalfATurnRound)
{
    for (ObjectId object : {ObjectId::objShimmerBackdrop, ObjectId::objLevelMusicWarm, ObjectId::objLevelMusicDark,
                            ObjectId::objDuskBackdrop, ObjectId::objSceneBackdropC, ObjectId::objRedPulseOverlay}) {
        SCOPED_TRACE(ToIndex(object));
        EXPECT_EQ(Own(Make(object), VariableId::base_angle), 180);
    }
}

}  // namespace
