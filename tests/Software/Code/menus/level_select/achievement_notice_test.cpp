// The achievement notice: its 142 end steps, the queue of notices made
// together, and its titles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Software/Code/menus/level_select/AchievementListTable.h"
#include "Software/Code/menus/level_select/AchievementNamesDisplay.h"
#include "tests/support/MenuRoom.h"

namespace qwv2 {
SubsystemTables level_select_registrations();
}  // namespace qwv2

namespace {

using namespace choicetest;

class AchievementNotice : public MenuRoom {
protected:
    qwv2::SubsystemTables Tables() override { return qwv2::level_select_registrations(); }
    std::vector<int32_t> Rooms() override { return {ToIndex(RoomId::rmContinueRoom)}; }
    void TearDown() override
    {
        Clear(ObjectId::objAchievementNamesDisplay);
        MenuRoom::TearDown();
    }

    // The number is set only after Create returns, so a notice's waiting and slide_offset already
    // have their starting values before it knows which title it shows.
    static gml::GMLInstance* Notice(double shown)
    {
        gml::GMLInstance* notice = Create(ObjectId::objAchievementNamesDisplay, 0, 0);
        gml::script::set(notice, VariableId::achievement_shown, shown);
        return notice;
    }
    // One tick: every notice's draw, then the begin steps, then the end steps.
    static void Tick()
    {
        // The list is taken once per tick, so a notice made during the tick is first drawn and
        // stepped in the next one.
        const std::vector<gml::GMLInstance*> notices = Instances(ObjectId::objAchievementNamesDisplay);
        for (gml::GMLInstance* notice : notices) Perform(notice, gml::kEventDraw, 0);
        for (gml::GMLInstance* notice : notices) Perform(notice, gml::kEventStep, gml::kStepBegin);
        // An end step can destroy a notice, so each one is checked for life before its own end
        // step runs.
        for (gml::GMLInstance* notice : notices)
            if (notice->core != nullptr && notice->core->IsLive()) Perform(notice, gml::kEventStep, gml::kStepEnd);
        gml::RunekilnGraphics::Instance()->EndCommandFrame();
    }
    // The shown numbers of the live notices after each tick, until none is left.
    static std::vector<std::vector<double>> Run(int limit)
    {
        std::vector<std::vector<double>> live;
        // The limit ends the loop when a notice never leaves, so the fault shows as a wrong count
        // and not as a hang. The last entry is an empty list when all notices have gone.
        for (int tick = 0; tick < limit && !Instances(ObjectId::objAchievementNamesDisplay).empty(); ++tick) {
            Tick();
            std::vector<double> shown;
            for (gml::GMLInstance* notice : Instances(ObjectId::objAchievementNamesDisplay))
                shown.push_back(Own(notice, VariableId::achievement_shown));
            live.push_back(shown);
        }
        return live;
    }
};

TEST_F(AchievementNotice, ANoticeSlidesInHoldsSlidesOutAndIsGoneAfter142EndSteps)
{
    gml::GMLInstance* notice = Notice(5);
    EXPECT_EQ(Own(notice, VariableId::waiting), 0);
    EXPECT_EQ(Own(notice, VariableId::slide_offset), 160);
    // The offset falls by 8 a tick from 160, reaching 0 at tick 20. The hold then counts 100 down
    // to 0 at tick 120, tick 121 only turns appearing off, and 20 more ticks of 8 bring the offset
    // back to 160 at tick 141.
    struct Moment {
        int tick;
        double offset, hold, appearing;
    } moments[] = {{1, 152, 100, 1}, {20, 0, 100, 1}, {120, 0, 0, 1}, {121, 0, 0, 0}, {141, 160, 0, 0}};
    int tick = 0;
    for (const Moment& m : moments) {
        // The tick count carries on from one moment to the next, so the values of tick are totals
        // since the notice was made.
        while (tick < m.tick) {
            Tick();
            ++tick;
        }
        SCOPED_TRACE(m.tick);
        EXPECT_EQ(Own(notice, VariableId::slide_offset), m.offset);
        EXPECT_EQ(Own(notice, VariableId::hold_timer), m.hold);
        EXPECT_EQ(Own(notice, VariableId::appearing), m.appearing);
    }
    Tick();
    EXPECT_TRUE(Instances(ObjectId::objAchievementNamesDisplay).empty()) << "destroyed in the 142nd end step";
}

TEST_F(AchievementNotice, NoticesMadeTogetherRunOneAfterTheOther)
{
    Notice(28);
    gml::GMLInstance* second = Notice(0);
    EXPECT_EQ(Own(second, VariableId::waiting), 1);
    const std::vector<std::vector<double>> live = Run(400);
    ASSERT_EQ(live.size(), 284u) << "two full runs of 142 end steps";
    // Index 140 is the state after tick 141. The first notice goes in tick 142 and the second
    // needs 142 more, so the two runs share no tick.
    EXPECT_EQ(live[140], (std::vector<double>{28, 0}));
    EXPECT_EQ(live[141], (std::vector<double>{0}));
    EXPECT_EQ(live[283], (std::vector<double>{}));
}

TEST_F(AchievementNotice, TwelveTitlesBreakIntoTwoLines)
{
    std::vector<int> twoLines;
    for (int n = 0; n < 29; ++n) {
        const std::string title = achievement_title(n);
        EXPECT_FALSE(title.empty()) << n;
        EXPECT_EQ(title.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << title;
        // A "#" in a title is its line break, so these are the rows whose notice takes two lines.
        if (title.find('#') != std::string::npos) twoLines.push_back(n);
    }
    EXPECT_EQ(twoLines, (std::vector<int>{6, 8, 12, 13, 14, 15, 22, 23, 24, 25, 26, 27}));
}

}  // namespace
