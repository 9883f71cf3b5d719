// The location card's intro loop and its frame: 20 reveal frames and 125
// roll frames whatever the values, the order in which the fields roll, a
// quit that ends the loop at the next frame, the noise overlay's timer, the
// date and time texts built by the frame, and a lost card surface remade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardsWorld.h"
#include "Software/Code/scenes/title_cards/LocationCardFrame.h"
#include "Software/Code/scenes/title_cards/LocationCardRun.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"

namespace cardstest {

namespace {

// What each presented frame showed.
struct Shown {
    // Filled by position in count_present, and all members are doubles: a changed order would
    // still compile and mix the values up.
    double fade, hour, minute, month, day, year, noiseTimer;
};

// The hooks take no context argument, so what they record has to live in globals. SetUp resets
// them for each test.
gml::GMLInstance* g_card = nullptr;
std::vector<Shown> g_frames;
std::vector<int> g_sleeps;
int g_quitAfter = -1;

double own(VariableId v) { return gml::script::get(g_card, v); }

void count_present()
{
    // The card is still inside its create: it is found as the room's card.
    g_card = gml::script::first_instance(ObjectId::objLocationTitleCard);
    // Without a card nothing is recorded, and the tests' frame counts would then come out short.
    if (g_card == nullptr) return;
    g_frames.push_back({own(VariableId::fade), own(VariableId::card_hour), own(VariableId::card_minute),
                        own(VariableId::card_month), own(VariableId::card_day), own(VariableId::card_year),
                        gml::script::global_number(GlobalSlot::title_fade_timer)});
}
// Notes the wait without sleeping: 145 frames of 11 ms would otherwise cost about 1.6 seconds for
// each card.
void count_sleep(int ms) { g_sleeps.push_back(ms); }
// A negative limit means no quit. Otherwise it counts the frames recorded so far, so a limit of 1
// asks for the quit once the first frame has been shown.
bool quit_after() { return g_quitAfter >= 0 && static_cast<int>(g_frames.size()) >= g_quitAfter; }

// Given by position: present, sleep, quit. It lives at namespace scope, so the pointer handed over
// in SetUp stays valid.
constexpr LocationCardLoopHooks kCountingHooks{&count_present, &count_sleep, &quit_after};

// A room with no row of the location table: the card starts from the
// values the test sets.
constexpr int32_t kPlainRoom = 5;

class LocationCardIntro : public CardsWorld {
protected:
    // The hooks must be in place before a card is made, because the whole loop runs inside its
    // creation.
    void SetUp() override
    {
        CardsWorld::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so it has to be
        // asked for here.
        if (HasFatalFailure()) return;
        location_card_set_hooks(&kCountingHooks);
        g_frames.clear();
        g_sleeps.clear();
        g_quitAfter = -1;
        g_card = nullptr;
        EnterRoom(kPlainRoom);
        SetGlobal(GlobalSlot::title_fade_timer, 0);
    }
    // The hooks go first, so that nothing records any more, and g_card is dropped before Clear
    // removes the instance it points to.
    void TearDown() override
    {
        location_card_set_hooks(nullptr);
        g_card = nullptr;
        Clear(ObjectId::objLocationTitleCard);
        CardsWorld::TearDown();
    }
    // From 9:05 on Jan 1, 1985 to 23:47 on Oct 31, 1991 in Bayport.
    static void SetRoll(bool changing)
    {
        // The order is hour, minute, day, month, year and must match the two slot arrays below. It
        // is not the order in which the fields roll. Months count from 0, so 9 is October.
        const double from[] = {9, 5, 1, 0, 1985};
        const double to[] = {23, 47, 31, 9, 1991};
        const GlobalSlot first[] = {GlobalSlot::card_from_hour, GlobalSlot::card_from_minute, GlobalSlot::card_from_day,
                                    GlobalSlot::card_from_month, GlobalSlot::card_from_year};
        const GlobalSlot final[] = {GlobalSlot::card_to_hour, GlobalSlot::card_to_minute, GlobalSlot::card_to_day,
                                    GlobalSlot::card_to_month, GlobalSlot::card_to_year};
        for (int i = 0; i < 5; ++i) {
            SetGlobal(first[i], from[i]);
            // Without a change, start and end are equal, which lets a test show that the number of
            // frames does not depend on them.
            SetGlobal(final[i], changing ? to[i] : from[i]);
        }
        gml::value_set(Global(GlobalSlot::scene_place), Value("BAYPORT, SUNCOAST"));
    }
    // Returns after the intro has run to its end or to a quit, so g_frames is already filled and
    // settings made later come too late for that run.
    static gml::GMLInstance* MakeCard() { return Create(ObjectId::objLocationTitleCard, 0, 0); }
};

TEST_F(LocationCardIntro, ItAlwaysDrawsTwentyRevealAndOneHundredTwentyFiveRollFrames)
{
    for (bool changing : {true, false}) {
        SCOPED_TRACE(changing);
        g_frames.clear();
        g_sleeps.clear();
        SetRoll(changing);
        gml::GMLInstance* card = MakeCard();
        ASSERT_NE(card, nullptr);
        ASSERT_EQ(g_frames.size(), 145u);
        ASSERT_EQ(g_sleeps, std::vector<int>(145, 11));
        // Each frame is presented before the fade is raised: the first shows 0, the twentieth
        // 0.95, and 1 is reached after it.
        for (int frame = 0; frame < 20; ++frame) EXPECT_NEAR(g_frames[frame].fade, 0.05 * frame, 1e-9) << frame;
        EXPECT_NEAR(own(VariableId::fade), 1, 1e-9);
        for (VariableId delay : {VariableId::roll_delay, VariableId::hour_delay, VariableId::minute_delay,
                                 VariableId::month_delay, VariableId::day_delay, VariableId::year_delay})
            EXPECT_EQ(own(delay), 0);
        if (!changing) {
            for (const Shown& shown : g_frames) {
                EXPECT_EQ(shown.hour, 9);
                EXPECT_EQ(shown.year, 1985);
            }
        }
        Clear(ObjectId::objLocationTitleCard);
    }
}

// Each field keeps its start value up to the frame before its pass and then jumps to the final
// one, without counting through the values between.
TEST_F(LocationCardIntro, TheFieldsRollOneAfterTheOtherAndTheLastFrameShowsThemAll)
{
    SetRoll(true);
    MakeCard();
    ASSERT_EQ(g_frames.size(), 145u);
    // The roll pass on which each field first shows its final value.
    struct Case {
        const char* field;
        // A pointer to the member, so that one loop can check all five fields.
        double Shown::*value;
        double from, to;
        int pass;
    } const cases[] = {
        {"hour", &Shown::hour, 9, 23, 50}, {"minute", &Shown::minute, 5, 47, 69},   {"month", &Shown::month, 0, 9, 88},
        {"day", &Shown::day, 1, 31, 107},  {"year", &Shown::year, 1985, 1991, 125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Passes count from 1 and frames from 0, after 20 reveal frames. Hour: 20 + 50 - 1 = 69.
        // Year: 20 + 125 - 1 = 144, the very last frame.
        const int firstFinal = 20 + c.pass - 1;
        EXPECT_EQ(g_frames[firstFinal - 1].*c.value, c.from);
        for (size_t frame = firstFinal; frame < g_frames.size(); ++frame) EXPECT_EQ(g_frames[frame].*c.value, c.to);
    }
    Value ignored;
    // Draws one more frame with the finished values, so that the texts can be compared.
    location_card_draw_frame(ignored.out(), g_card, g_card);
    EXPECT_EQ(OwnText(g_card, VariableId::time_text), "23:47");
    EXPECT_EQ(OwnText(g_card, VariableId::date_text), "OCT 31ST, 1991#BAYPORT, SUNCOAST");
}

TEST_F(LocationCardIntro, AFadeAlreadyFullStillTakesTwentyRevealFrames)
{
    SetRoll(false);
    gml::GMLInstance* card = MakeCard();
    ASSERT_NE(card, nullptr);
    // The first run has ended inside MakeCard; the loop is then run a second time from a fade
    // above 1. The fade is neither raised nor cut back to 1, and the frame count stays the same.
    gml::script::set(card, VariableId::fade, 1.5);
    g_frames.clear();
    Value ignored;
    location_card_run(ignored.out(), card, card);
    ASSERT_EQ(g_frames.size(), 145u);
    for (int frame = 0; frame < 20; ++frame) EXPECT_EQ(g_frames[frame].fade, 1.5) << frame;
}

TEST_F(LocationCardIntro, AQuitEndsTheLoopAtTheNextFrame)
{
    SetRoll(true);
    // The first and last reveal frames, the first roll frame and one in the middle of the roll.
    for (int quitAfter : {1, 20, 21, 100}) {
        SCOPED_TRACE(quitAfter);
        g_frames.clear();
        g_quitAfter = quitAfter;
        ASSERT_NE(MakeCard(), nullptr);
        EXPECT_EQ(static_cast<int>(g_frames.size()), quitAfter);
        Clear(ObjectId::objLocationTitleCard);
    }
}

TEST_F(LocationCardIntro, TheNoiseOverlayFadesTwoPerFrameAndStopsAtZeroOrBelow)
{
    SetRoll(false);
    struct Case {
        double start;
        int frames;  // frames that draw the overlay
        double end;
    } const cases[] = {{60, 30, 0}, {61, 31, -1}, {1, 1, -1}, {0, 0, 0}, {-3, 0, -3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        g_frames.clear();
        SetGlobal(GlobalSlot::title_fade_timer, c.start);
        MakeCard();
        ASSERT_EQ(g_frames.size(), 145u);
        for (int frame = 0; frame < c.frames; ++frame)
            EXPECT_EQ(g_frames[frame].noiseTimer, c.start - 2 * (frame + 1)) << frame;
        EXPECT_EQ(g_frames.back().noiseTimer, c.end);
        Clear(ObjectId::objLocationTitleCard);
    }
}

TEST_F(LocationCardIntro, TheFrameRemakesALostCardSurfaceAndReadsNoSuffixPastTheArray)
{
    SetRoll(false);
    MakeCard();
    // Freed once, so the first pass has to make it again and the later ones find it there.
    gml::surface_free(Variable(g_card, VariableId::scene_surface));
    struct Case {
        double day;
        const char* date;
    } const cases[] = {{0, "JAN 0, 1985"}, {32, "JAN 32, 1985"}, {11, "JAN 11TH, 1985"}, {22, "JAN 22ND, 1985"}};
    for (const Case& c : cases) {
        gml::script::set(g_card, VariableId::card_day, c.day);
        Value ignored;
        location_card_draw_frame(ignored.out(), g_card, g_card);
        Value exists;
        gml::surface_exists(exists.out(), Variable(g_card, VariableId::scene_surface));
        EXPECT_GT(exists.Number(), 0);
        const std::string date = OwnText(g_card, VariableId::date_text);
        // The place follows after the '#', so the comparison stops there.
        EXPECT_EQ(date.substr(0, date.find('#')), c.date);
    }
}

}  // namespace

}  // namespace cardstest
