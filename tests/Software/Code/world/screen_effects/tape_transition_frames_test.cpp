// The tape transition's pictures on a bare transition instance: the static
// lines and their re-roll, the edge bands' own deepening, the noise bar's
// motion in both bar modes, and the exit into the destination room, which
// may come in the very first call of the last mode.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "Software/Code/world/screen_effects/TapeFrameParts.h"
#include "Software/Code/world/screen_effects/TapeTransitionFrames.h"
#include "ScreenEffectsWorld.h"
#include "platform/CRand.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"

namespace tapeframetest {
namespace {

using namespace effectstest;

// A seed whose first draws from the generator pass the test.
unsigned seed_where(const std::function<bool()>& test)
{
    // The search starts at 1 and returns the first match, so a run can be repeated. The test has
    // used up draws by then, so callers must seed again with the result before the code under test
    // runs.
    for (unsigned seed = 1; seed < 100000; ++seed) {
        platform::CSrand(seed);
        if (test()) return seed;
    }
    // Marks the test as failed but lets it go on, hence the usable seed returned below.
    ADD_FAILURE() << "no seed";
    return 1;
}

// The re-roll's one-in-sixty chance comes up (or does not) on the first draw.
unsigned seed_rerolling(bool reroll)
{
    // Of the values from 0 to 60, those from 1.5 up to 2.5 round to 2, which makes the chance one
    // in sixty.
    return seed_where([reroll] { return (std::round(gml::random_real(60)) == 2) == reroll; });
}

// Holds one transition instance whose fields stand in for a tape already running. Set, Get and
// Call hide the base versions and are bound to tape_. The drawings use random numbers, so tests
// that need an exact outcome seed the generator just before the call.
class TapeFrames : public ScreenEffectsWorld {
protected:
    void SetUp() override
    {
        ScreenEffectsWorld::SetUp();
        if (HasFatalFailure()) return;
        // The exit drawing asks for this room, and the last test compares the request with it.
        SetGlobal(GlobalSlot::transition_destination, ToIndex(RoomId::rmFirstLevelEntryRoom));
        tape_ = Create(ObjectId::objTapeTransition, 0, 0);
        ASSERT_NE(tape_, nullptr);
        Set(VariableId::static_line_count, 0);
        Set(VariableId::loop_index, 0);
        Set(VariableId::edge_band_depth, 0);
        Set(VariableId::bar_top, 50);
        Set(VariableId::bar_base_height, 150);
    }
    void TearDown() override
    {
        Clear(ObjectId::objTapeTransition);
        ScreenEffectsWorld::TearDown();
    }
    void Set(VariableId v, double value) { ScreenEffectsWorld::Set(tape_, v, value); }
    double Get(VariableId v) { return Own(tape_, v); }
    void Lines(const std::vector<double>& ys)
    {
        for (size_t i = 0; i < ys.size(); ++i)
            gml::value_set_real(gml::value_element(Variable(tape_, VariableId::static_line_y), i), ys[i]);
        // Only the count limits the lines in use; entries of an earlier, longer list stay in the
        // array behind it.
        Set(VariableId::static_line_count, static_cast<double>(ys.size()));
    }
    double Line(uint32_t i)
    {
        return gml::value_number(gml::value_element(Variable(tape_, VariableId::static_line_y), i));
    }
    void Call(Frame frame) { ScreenEffectsWorld::Call(frame, tape_); }

    gml::GMLInstance* tape_ = nullptr;
};

TEST_F(TapeFrames, WithNoStaticLinesTheLastModesLeaveTheCursorAtZero)
{
    struct Case {
        const char* mode;
        Frame frame;
        double lines;
        double cursor;
    } const cases[] = {
        {"noise bar, none", draw_tape_transition_noise_bar, 0, 0},
        {"exit, none", draw_tape_transition_exit, 0, 0},
        {"noise bar, three", draw_tape_transition_noise_bar, 3, 3},
        {"exit, two", draw_tape_transition_exit, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Lines(std::vector<double>(static_cast<size_t>(c.lines), 100));
        // Both modes change the bar's base height, so it is set again for each case. At 150 it is
        // also far below the room's height, and the exit mode does not leave the room.
        Set(VariableId::bar_base_height, 150);
        // The exit's re-roll is never drawn; the noise bar's comes on its
        // third draw, after the two bar re-rolls.
        platform::CSrand(seed_where([] {
            // These draws must match the noise bar's in number and order. A bar re-roll that comes
            // up spends one draw more, which shifts all later ones, so the loop makes that draw as
            // well.
            gml::random_real(0.02);
            for (int i = 0; i < 2; ++i)
                if (std::round(gml::random_real(30)) == 2) gml::random_real(1);
            return std::round(gml::random_real(60)) != 2;
        }));
        Call(c.frame);
        EXPECT_EQ(Get(VariableId::loop_index), c.cursor);
        // A re-roll would have chosen a new count, which is why the seed has to rule it out.
        EXPECT_EQ(Get(VariableId::static_line_count), c.lines);
    }
}

// A re-roll picks the base plus 0 to 3 lines: 5 to 8 for a base of 5 and 0 to 3 for a base of 0.
TEST_F(TapeFrames, AReRollWritesItsLinesFromTheCursorAndKeepsOlderEntries)
{
    struct Case {
        double base;
        double fewest, most;
    } const cases[] = {{5, 5, 8}, {0, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        // Nine entries are one more than the largest count of 8, so at least one old entry is left
        // to be checked.
        const std::vector<double> old = {11, 22, 33, 44, 55, 66, 77, 88, 99};
        Lines(old);
        // A cursor away from 0 shows that the re-roll starts again at the first line; otherwise
        // the cursor could not end at the count.
        Set(VariableId::loop_index, 6);
        platform::CSrand(seed_rerolling(true));
        qwv2::tape_frame::reroll_static_lines(tape_, c.base);
        const double count = Get(VariableId::static_line_count);
        EXPECT_GE(count, c.fewest);
        EXPECT_LE(count, c.most);
        EXPECT_EQ(Get(VariableId::loop_index), count);
        for (uint32_t i = 0; i < count; ++i) {
            EXPECT_GE(Line(i), 0);
            EXPECT_LT(Line(i), kH);
            EXPECT_NE(Line(i), old[i]) << i << " of " << count;
        }
        for (uint32_t i = static_cast<uint32_t>(count); i < old.size(); ++i) EXPECT_EQ(Line(i), old[i]) << i;
    }
    // Without the re-roll the count stays and the lines from the cursor on
    // are written anew; those before it stay.
    Lines({11, 22, 33, 44});
    Set(VariableId::loop_index, 2);
    platform::CSrand(seed_rerolling(false));
    qwv2::tape_frame::reroll_static_lines(tape_, 5);
    EXPECT_EQ(Get(VariableId::static_line_count), 4);
    // The count says how many lines are written, not where writing stops: from cursor 2, four
    // lines end at 2 + 4 = 6.
    EXPECT_EQ(Get(VariableId::loop_index), 6);
    EXPECT_EQ(Line(0), 11);
    EXPECT_EQ(Line(1), 22);
}

// The depth is compared with 40 before 2 is added, so 38 ends at 40 and 39 at 41, one past the
// limit. From 40 on it stays.
TEST_F(TapeFrames, OnlyTheFineBandsDeepenThemselvesAndOnlyBelowForty)
{
    struct Case {
        const char* mode;
        Frame frame;
        double before, after;
    } const cases[] = {
        {"fine", draw_tape_transition_edge_bands_fine, 0, 2},
        {"fine", draw_tape_transition_edge_bands_fine, 38, 40},
        {"fine", draw_tape_transition_edge_bands_fine, 39, 41},
        {"fine", draw_tape_transition_edge_bands_fine, 40, 40},
        {"fine", draw_tape_transition_edge_bands_fine, 60, 60},
        {"coarse", draw_tape_transition_edge_bands_coarse, 0, 0},
        {"coarse", draw_tape_transition_edge_bands_coarse, 20, 20},
        {"blue", draw_tape_transition_blue, 12, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SCOPED_TRACE(c.before);
        Set(VariableId::edge_band_depth, c.before);
        Call(c.frame);
        EXPECT_EQ(Get(VariableId::edge_band_depth), c.after);
        // The bands leave the cursor after their eighth row.
        if (c.frame != draw_tape_transition_blue) {
            EXPECT_EQ(Get(VariableId::loop_index), 8);
        }
    }
    Set(VariableId::deck_symbol_blink, 59);
    Call(draw_tape_transition_blue);
    // From 59 a single call must bring the count round to 2 and not let it climb on.
    EXPECT_EQ(Get(VariableId::deck_symbol_blink), 2);
}

// Wandering takes 0.25 off the top and 0.5 off the base height. 45.25 still shrinks and 44.75 does
// not, so the narrowest limit lies between them. Rising moves the top up by 10 and adds 20 to the
// base, so the lower edge sinks by 10 as well: 50 + 150 = 200 becomes 40 + 170 = 210. The top
// stops once it is below 0, so 5 goes to -5 and stays there, while the base grows on.
TEST_F(TapeFrames, TheBarWandersInModeThreeAndRisesInModeFour)
{
    // Seeds that leave the bar re-rolls out.
    const unsigned steady = seed_where([] {
        gml::random_real(0.02);
        return std::round(gml::random_real(30)) != 2 && std::round(gml::random_real(30)) != 2;
    });
    struct Case {
        const char* name;
        Frame frame;
        double top, base;
        double topAfter, baseAfter;
    } const cases[] = {
        {"wander", draw_tape_transition_noise_bar, 50, 150, 49.75, 149.5},
        {"narrowest", draw_tape_transition_noise_bar, 50, 45.25, 49.75, 44.75},
        {"at the narrowest", draw_tape_transition_noise_bar, 50, 44.75, 49.75, 44.75},
        {"rise", draw_tape_transition_exit, 50, 150, 40, 170},
        {"top at 5", draw_tape_transition_exit, 5, 150, -5, 170},
        {"top below 0", draw_tape_transition_exit, -5, 150, -5, 170},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set(VariableId::bar_top, c.top);
        Set(VariableId::bar_base_height, c.base);
        platform::CSrand(steady);
        Call(c.frame);
        EXPECT_DOUBLE_EQ(Get(VariableId::bar_top), c.topAfter);
        EXPECT_DOUBLE_EQ(Get(VariableId::bar_base_height), c.baseAfter);
        const double height = Get(VariableId::bar_height);
        // The drawn height is held against the base from before the call, plus up to a tenth of
        // the room, which is 36.
        EXPECT_GE(height, c.base);
        EXPECT_LT(height, c.base + kH * 0.1);
        EXPECT_LT(RoomRequest(), 0);
    }
}

// Each call first compares the base with the room's 360 and only then adds 20. From 340 the first
// call reaches 360 and the second leaves; from 339 it takes 359, 379 and a third call; from 180
// nine calls reach 360 and the tenth leaves.
TEST_F(TapeFrames, TheExitComesInTheCallThatFindsTheBarAtTheRoomHeight)
{
    struct Case {
        double base;
        int call;
    } const cases[] = {{kH, 1}, {kH + 7, 1}, {kH - 20, 2}, {kH - 21, 3}, {kH * 0.5, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        // The last case's request would still stand and look like an exit in the first call.
        gml::RoomManager::Instance()->SetRoomRequest(-1);
        Set(VariableId::bar_base_height, c.base);
        Set(VariableId::bar_top, 50);
        int exitCall = 0;
        // Twenty calls are twice what the slowest case needs; if no exit comes, exitCall stays 0
        // and the comparison fails.
        for (int call = 1; call <= 20 && exitCall == 0; ++call) {
            Call(draw_tape_transition_exit);
            if (RoomRequest() >= 0) exitCall = call;
        }
        EXPECT_EQ(exitCall, c.call);
        EXPECT_EQ(RoomRequest(), ToIndex(RoomId::rmFirstLevelEntryRoom));
    }
}

}  // namespace
}  // namespace tapeframetest
