// The film-style intro: the dark start, the caption cards' fades and
// slides, the title's arrival with its one flash, the leaving and the room
// change on its 34th step, the skip key, and the text surface freed at the
// room's end.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/worlds/CreditsWorld.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {
SubsystemTables chapters_registrations();
}  // namespace qwv2

namespace creditstest {

namespace {

class FilmIntro : public CreditsWorld {
protected:
    qwv2::SubsystemTables Tables() override { return qwv2::chapters_registrations(); }
    // The intro goes before the base class takes the world down, so that it never outlives the
    // runtime it was made in.
    void TearDown() override
    {
        Clear(ObjectId::objFilmIntro);
        CreditsWorld::TearDown();
    }
    gml::GMLInstance* Open()
    {
        intro_ = Create(ObjectId::objFilmIntro, 0, 0);
        EXPECT_NE(intro_, nullptr);
        return intro_;
    }
    gml::GMLInstance* intro_ = nullptr;
};

TEST_F(FilmIntro, TheCaptionsAppearAfterThirtyDarkStepsAndSlideTogether)
{
    gml::GMLInstance* intro = Open();
    EXPECT_EQ(Own(intro, VariableId::countdown), 30);
    EXPECT_EQ(Alarm(intro, 0), 300);
    int firstCaption = 0;
    // The loop stops one tick short of alarm 0, which starts at 300. The checks after it therefore
    // see the first card fully arrived, and the single extra tick below is the one that brings the
    // second card and puts roll_y back to -18.
    for (int step = 1; step <= 299; ++step) {
        Tick(intro);
        if (firstCaption == 0 && Own(intro, VariableId::fade_alpha) > 0) firstCaption = step;
    }
    EXPECT_EQ(firstCaption, 31);
    EXPECT_GE(Own(intro, VariableId::fade_alpha), 1) << "faded in over 20 steps";
    EXPECT_LT(Own(intro, VariableId::roll_y), 0.1) << "the pair met on one line";
    Tick(intro);
    EXPECT_EQ(Own(intro, VariableId::selected_entry), 1) << "alarm 0: the second card";
    EXPECT_EQ(Own(intro, VariableId::roll_y), -18);
    EXPECT_EQ(Alarm(intro, 0), 360);
}

TEST_F(FilmIntro, TheTitleArrivesFlashesOnceLeavesAndTheNextRoomFollows)
{
    gml::GMLInstance* intro = Open();
    std::vector<double> offsets;
    int flashes = 0, roomStep = 0, leaving = 0;
    for (int step = 1; step <= 1300 && roomStep == 0; ++step) {
        // The level is sampled before the tick, so only a rise counts as a flash and the fading
        // afterwards adds nothing.
        const double flash = Own(intro, VariableId::flash_level);
        Tick(intro);
        if (Own(intro, VariableId::flash_level) > flash) ++flashes;
        // An offset is stored only when it differs from the last one, so the steps in which the
        // title rests at 0 add a single entry: 320, 310 and so on to 0 make 320 / 10 + 1 = 33.
        if (Own(intro, VariableId::staying) == 1 && Own(intro, VariableId::selected_entry) >= 2)
            if (offsets.empty() || offsets.back() != Own(intro, VariableId::title_offset))
                offsets.push_back(Own(intro, VariableId::title_offset));
        // The tick that requests the room is counted too, so steps 1171 to 1204 inclusive give 34.
        if (Own(intro, VariableId::staying) == 0) ++leaving;
        if (RoomRequest() >= 0) roomStep = step;
    }
    EXPECT_EQ(leaving, 34) << "the room changes on the 34th leaving step";
    // Alarm 1, set by alarm 0 on step 660, is counted down in that same
    // alarm pass, so the title leaves on step 1171.
    EXPECT_EQ(roomStep, 1204);
    EXPECT_EQ(RoomRequest(), ToIndex(RoomId::room_271));
    EXPECT_EQ(flashes, 1);
    ASSERT_FALSE(offsets.empty());
    EXPECT_EQ(offsets.back(), 0) << "never below 0";
    EXPECT_EQ(offsets.size(), 33u) << "320 down to 0 in steps of 10";
    EXPECT_GT(Own(intro, VariableId::title_offset), 480);
}

TEST_F(FilmIntro, TheSkipKeyGoesToTheNextRoomAtAnyPhase)
{
    // The four counts fall before the first tick, in the 30 dark steps, on the second card (steps
    // 300 to 659) and after the alarm of step 660.
    for (int steps : {0, 10, 400, 800}) {
        // The request of the previous pass would otherwise still stand and satisfy the check
        // without the key.
        gml::RoomManager::Instance()->SetRoomRequest(-1);
        gml::GMLInstance* intro = Open();
        for (int step = 0; step < steps; ++step) Tick(intro);
        Press(intro, gml::script::kVkR);
        EXPECT_EQ(RoomRequest(), ToIndex(RoomId::room_271)) << steps;
        Clear(ObjectId::objFilmIntro);
    }
}

TEST_F(FilmIntro, TheRoomEndFreesTheTextSurface)
{
    gml::GMLInstance* intro = Open();
    Tick(intro);
    // The id is kept from before the event, because the room end sets surface_id to -1 and the old
    // number is needed to ask whether the surface is gone.
    const double surface = Own(intro, VariableId::surface_id);
    ASSERT_TRUE(Live(surface));
    Perform(intro, gml::kEventOther, gml::kOtherRoomEnd);
    EXPECT_FALSE(Live(surface));
    EXPECT_EQ(Own(intro, VariableId::surface_id), -1);
}

}  // namespace

}  // namespace creditstest
