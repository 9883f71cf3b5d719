// The scrolling credits: the text by play mode (any mode but the hard one
// shows the credits list), the roll's stop with the bottom of the text at
// 45 % of the room, the fade and its alarm, and Escape restarting the game
// only once the fade is complete.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/worlds/CreditsWorld.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {
SubsystemTables credits_registrations();
}  // namespace qwv2

namespace creditstest {

namespace {

class CreditsScroll : public CreditsWorld {
protected:
    qwv2::SubsystemTables Tables() override { return qwv2::credits_registrations(); }
    void TearDown() override
    {
        Clear(ObjectId::objCreditsScroll);
        CreditsWorld::TearDown();
    }
    // The mode is set before the creation because the text is chosen there: the tests read it
    // without running a tick. A null instance is reported with EXPECT, since ASSERT cannot be used
    // in a function that returns a value.
    gml::GMLInstance* Open(double mode)
    {
        SetGlobal(GlobalSlot::hard_mode, mode);
        gml::GMLInstance* scroll = Create(ObjectId::objCreditsScroll);
        EXPECT_NE(scroll, nullptr);
        return scroll;
    }
    static int Lines(gml::GMLInstance* scroll)
    {
        // '#' separates lines, so 40 of them make 41 lines.
        const std::string text = Text(Variable(scroll, VariableId::credits));
        return static_cast<int>(std::count(text.begin(), text.end(), '#')) + 1;
    }
    static std::string LastLine(gml::GMLInstance* scroll)
    {
        const std::string text = Text(Variable(scroll, VariableId::credits));
        // Without any '#', rfind gives npos, and adding 1 wraps to 0, which returns the whole
        // text.
        return text.substr(text.rfind('#') + 1);
    }
    // Ticks until the text stops (the fade begins); the ticks taken.
    static int RollToStop(gml::GMLInstance* scroll)
    {
        int ticks = 0;
        // end_fade stays 0 while the text rolls. The cap ends a roll that never stops, and the
        // 4000 returned then fails the callers' tick check.
        while (Own(scroll, VariableId::end_fade) == 0 && ticks < 4000) {
            Tick(scroll);
            ++ticks;
        }
        return ticks;
    }
};

TEST_F(CreditsScroll, TheTextByPlayMode)
{
    struct Case {
        double mode;
        // Only a mode of exactly 1 gives the short text; 2 and -1 get the long one, as 0 does.
        int lines;
    } const cases[] = {{0, 103}, {1, 41}, {2, 103}, {-1, 103}};
    for (const Case& c : cases) {
        gml::GMLInstance* scroll = Open(c.mode);
        EXPECT_EQ(Lines(scroll), c.lines) << "mode " << c.mode;
        EXPECT_EQ(LastLine(scroll), "THE END");
        EXPECT_EQ(Own(scroll, VariableId::roll_y), kCardsHeight);
        Clear(ObjectId::objCreditsScroll);
    }
}

TEST_F(CreditsScroll, BothTextsRollForTheSameTimeAndStopAtFortyFivePercent)
{
    for (double mode : {0.0, 1.0}) {
        gml::GMLInstance* scroll = Open(mode);
        const int ticks = RollToStop(scroll);
        // Both texts take the same time although one is much taller, so the taller one has to move
        // further on each tick.
        EXPECT_NEAR(ticks, 2988, 2) << "mode " << mode;
        Value height;
        gml::string_height(height.out(), Variable(scroll, VariableId::credits));
        // The bottom of the text is roll_y plus a third of its measured height. The stop falls on
        // a whole tick, so it may miss the line by up to one tick's movement.
        EXPECT_NEAR(Own(scroll, VariableId::roll_y) + height.Number() / 3, kCardsHeight * 0.45,
                    Own(scroll, VariableId::roll_speed));
        EXPECT_EQ(Alarm(scroll, 0), 2999) << "set to 3000 on the stop, one step run since";
        Clear(ObjectId::objCreditsScroll);
    }
}

TEST_F(CreditsScroll, EscapeRestartsOnlyOnceTheFadeIsComplete)
{
    gml::GMLInstance* scroll = Open(0);
    Press(scroll, gml::script::kVkEscape);
    EXPECT_FALSE(RestartRequested()) << "during the roll";
    RollToStop(scroll);
    int fadeTicks = 0;
    // Escape is pressed before each tick, so the last refused press comes one tick short of the
    // full fade.
    while (Own(scroll, VariableId::end_fade) != 1) {
        Press(scroll, gml::script::kVkEscape);
        ASSERT_FALSE(RestartRequested()) << "during the fade, tick " << fadeTicks;
        Tick(scroll);
        ASSERT_LT(++fadeTicks, 600);
    }
    EXPECT_NEAR(fadeTicks, 500, 1);
    // With 500 fade ticks this is 2499: the extra 1 is the step on the stop itself. An alarm set
    // again during the fade would read higher.
    EXPECT_EQ(Alarm(scroll, 0), 3000 - fadeTicks - 1) << "set once, on the stop";
    Press(scroll, gml::script::kVkEscape);
    EXPECT_TRUE(RestartRequested());
}

TEST_F(CreditsScroll, ItsAlarmLeavesForTheNextRoomWithTheClosingTarget)
{
    gml::GMLInstance* scroll = Open(0);
    // Performs the alarm event directly instead of waiting out the roll and the 3000 ticks.
    Perform(scroll, gml::kEventAlarm, 0);
    EXPECT_EQ(GlobalNumber(GlobalSlot::transition_flag), 1);
    EXPECT_EQ(GlobalNumber(GlobalSlot::target_room), ToIndex(RoomId::room_278));
    EXPECT_EQ(RoomRequest(), ToIndex(RoomId::room_271));
}

}  // namespace

}  // namespace creditstest
