// The screen tints: the rooms with the warm glow and its flicker, which
// keeps 25 to 30 per cent of each edge colour; the view-turn grade's
// colours and its one switch value; and the kill-counter overlay's flash,
// which jumps at each rise, fades to half the counter and holds.
#include "HudColours.h"
#include "tests/support/worlds/HudWorld.h"
#include "Software/Code/menus/hud/ScreenTints.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace screen_tints_test {

using namespace hudtest;
namespace script = gml::script;

// Runs the tint scripts on the controller and reads back the colours and the flash they store
// there, and checks the functions for rooms, colours and flash with tables of values. Where a
// script must leave things alone, the test first stores a value and then looks for it unchanged.
// The kill flash carries over from frame to frame, so its test is one sequence in which a step
// starts from what the steps before it left.
class ScreenTints : public HudWorld {
protected:
    // The script is a parameter because the three scripts run here are called with the same
    // arguments.
    template <class Script>
    void Run(Script script)
    {
        Value ignored;
        script(ignored.out(), controller_, controller_);
    }
};

TEST_F(ScreenTints, TheWarmGlowBelongsToItsRoomsAndFlickersAtAQuarterOfItsColours)
{
    struct Case {
        int32_t room;
        bool glow;
    };
    // The rooms without the glow lie right beside rooms with it: 118 below 119, 122 above 121, 162
    // above 161 and 358 above 357.
    const Case cases[] = {{119, true}, {121, true},  {157, true},  {161, true},  {355, true},
                          {357, true}, {118, false}, {122, false}, {162, false}, {358, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        EXPECT_EQ(qwv2::hud::room_glow_room(c.room), c.glow);
    }

    EnterRoom(157);
    Set(GlobalSlot::wave, 30);
    Set(VariableId::option_colour, -1);
    Run(room_glow_tint_draw);
    const qwv2::hud::GlowColours full = qwv2::hud::room_glow_colours(30);
    // The script leaves the left edge's colour in option_colour and the right edge's in
    // fade_colour_right.
    const double drawn[] = {Get(VariableId::option_colour), Get(VariableId::fade_colour_right)};
    const double edges[] = {full.left, full.right};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "left" : "right");
        const Channels got = channels_of(drawn[i]), edge = channels_of(edges[i]);
        for (auto [g, e] : {std::pair{got.r, edge.r}, std::pair{got.g, edge.g}, std::pair{got.b, edge.b}}) {
            // The flicker's strength is not fixed, so a range is checked, with 1 to spare for
            // rounding to whole channels. An edge channel of 200 may be drawn as anything from 49
            // to 61.
            EXPECT_GE(g, 0.25 * e - 1);
            EXPECT_LE(g, 0.30 * e + 1);
        }
    }

    EnterRoom(50);
    Set(VariableId::option_colour, -1);
    Run(room_glow_tint_draw);
    EXPECT_EQ(Get(VariableId::option_colour), -1) << "no glow outside its rooms";
}

TEST_F(ScreenTints, TheGradeRemovesAShiftingWarmColourAtAThird)
{
    struct Case {
        double wave;
        Channels top, bottom;
    };
    // The wave moves green alone: from 0 to 180 it falls to a third, 33.6 to 11.2 at the top and
    // 66.9 to 22.3 at the bottom. Red holds, and blue is not removed at all.
    const Case cases[] = {
        {0, {44.8, 33.6, 0}, {89.25, 66.9, 0}},
        {180, {44.8, 11.2, 0}, {89.25, 22.3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wave);
        const qwv2::hud::GradeColours grade = qwv2::hud::view_turn_grade(c.wave);
        expect_colour(grade.top, c.top);
        expect_colour(grade.bottom, c.bottom);
    }
}

TEST_F(ScreenTints, TheKillFlashJumpsAtEachRiseAndFadesToHalfTheCounter)
{
    gml::GMLInstance* playable = Create(ObjectId::objPlayableG);
    auto counter = [playable](double n) { script::set(playable, VariableId::kill_counter, n); };
    // The controller keeps its own copy of the counter. With that copy at 0, the playable's 1
    // counts as a rise.
    Set(VariableId::kill_counter, 0);
    Set(VariableId::kill_flash, 0);

    counter(1);
    Run(kill_counter_overlay_draw);
    EXPECT_DOUBLE_EQ(Get(VariableId::kill_flash), 0.995) << "the rise, then the first fade";
    // The flash loses 0.005 a frame, so 100 frames in all bring it from 1 to 0.5.
    for (int i = 0; i < 99; ++i) Run(kill_counter_overlay_draw);
    EXPECT_NEAR(Get(VariableId::kill_flash), 0.5, 1e-9) << "100 frames";
    Run(kill_counter_overlay_draw);
    EXPECT_NEAR(Get(VariableId::kill_flash), 0.5, 1e-9) << "a counter of 1 holds half strength";

    counter(2);
    for (int i = 0; i < 5; ++i) Run(kill_counter_overlay_draw);
    // Half of 2 is 1, so the fade has nowhere to go after the jump.
    EXPECT_EQ(Get(VariableId::kill_flash), 1) << "2 or more holds full strength";

    // With no playable left to copy from, the controller goes on with the 2 it already holds.
    DestroyAll(ObjectId::objPlayableG);
    Run(kill_counter_overlay_draw);
    EXPECT_EQ(Get(VariableId::kill_counter), 2) << "the last copied counter stays";
    EXPECT_EQ(Get(VariableId::kill_flash), 1);

    // No playable exists at this point, so this 0 is not overwritten by a copied counter.
    Set(VariableId::kill_counter, 0);
    Set(VariableId::kill_flash, 0.3);
    Run(kill_counter_overlay_draw);
    EXPECT_EQ(Get(VariableId::kill_flash), 0.3) << "nothing drawn, the flash stays";
}

TEST_F(ScreenTints, TheFlashRulesAsATable)
{
    struct Case {
        const char* what;
        double flash, counter;
        bool rose;
        double after;
    };
    // A rise gives 1 whatever the counter. Otherwise the flash is lifted to half the counter, at
    // most 1: 0.2 with a counter of 1 becomes 0.5, and 0 with a counter of 3 becomes 1 rather than
    // 1.5. The 0.7 comes back unchanged, so the fade per frame is not part of this function.
    const Case cases[] = {
        {"a rise", 0.2, 1, true, 1},        {"below half the counter", 0.2, 1, false, 0.5},
        {"above half", 0.7, 1, false, 0.7}, {"at most 1", 0, 3, false, 1},
        {"no counter", 0.4, 0, false, 0.4}, {"a rise with no counter", 0.4, 0, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(qwv2::hud::kill_flash_after(c.flash, c.counter, c.rose), c.after);
    }
}

}  // namespace screen_tints_test
