// The closing credit cards run through their pages: page counts, the hold
// after each fade-in, each card's fade-out rule and the way it leaves its
// room; the last card's closing fade and alarm.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/support/worlds/CreditsWorld.h"
#include "catalogue/Globals.h"

namespace qwv2 {
SubsystemTables credits_registrations();
}  // namespace qwv2

namespace creditstest {

namespace {

constexpr int kTickLimit = 6000;

// What one run of a card showed, tick by tick, until it asked for a room.
struct CardRun {
    // Holds the distinct selected_entry values seen after each tick, so its size is the number of
    // different pages; a page shown twice would count once.
    std::set<double> pages;
    std::vector<int> holdStarts;     // ticks on which a page's fade-in completed
    std::vector<int> fadeOutStarts;  // ticks on which a held page first lost opacity
    bool headingDroppedBetweenPages = false;
    // Stays -1 when the tick limit runs out before any room is requested.
    int roomTick = -1;
};

// Fixture that drives one credits card at a time by hand-run ticks. The tests either record a
// whole run through run_card or watch the card's variables tick by tick.
class CreditCards : public CreditsWorld {
protected:
    qwv2::SubsystemTables Tables() override { return qwv2::credits_registrations(); }
    // Ticks the card until a room is requested or the limit is reached, comparing its variables
    // before and after each tick to find the edges. The room request must be negative on entry;
    // one left over from an earlier run would end this run on its first tick.
    static CardRun run_card(gml::GMLInstance* card, int limit)
    {
        CardRun run;
        double phase = 0;
        bool fading = false;
        for (int tick = 1; tick <= limit && run.roomTick < 0; ++tick) {
            // Read before the tick, so that a drop in opacity or a change of page shows as a
            // difference across this one tick.
            const double heading = Own(card, VariableId::heading_alpha);
            const double names = Own(card, VariableId::names_alpha);
            const double page = Own(card, VariableId::selected_entry);
            Tick(card);
            run.pages.insert(Own(card, VariableId::selected_entry));
            const double nowPhase = Own(card, VariableId::card_phase);
            // Only the step from phase 0 to phase 1 counts as the start of a hold. Clearing the
            // latch here lets the next page record its own fade-out.
            if (phase == 0 && nowPhase == 1) {
                run.holdStarts.push_back(tick);
                fading = false;
            }
            const bool dropped =
                Own(card, VariableId::heading_alpha) < heading || Own(card, VariableId::names_alpha) < names;
            // The latch keeps the first dropping tick alone; without it every tick of the fade
            // would be recorded and the list would no longer pair up with holdStarts.
            if (nowPhase == 1 && dropped && !fading) {
                run.fadeOutStarts.push_back(tick);
                fading = true;
            }
            // Uses the heading's opacity from before the tick, because the tick that turns the
            // page may already have changed it. Below 1 at that point means the heading did not
            // stay full for the page change.
            if (Own(card, VariableId::selected_entry) != page && heading < 1) run.headingDroppedBetweenPages = true;
            phase = nowPhase;
            if (RoomRequest() >= 0) run.roomTick = tick;
        }
        return run;
    }

    void TearDown() override
    {
        // Clears every card type, as a test that stops on a failed assertion never reaches its own
        // clean-up.
        for (ObjectId card :
             {ObjectId::objCreditsCardEngine, ObjectId::objCreditsCardAuthors, ObjectId::objCreditsCardPublisher,
              ObjectId::objCreditsCardMusic, ObjectId::objCreditsCardExtra, ObjectId::objCreditsCardThanks})
            Clear(card);
        CreditsWorld::TearDown();
    }
};

TEST_F(CreditCards, EachCardShowsItsPagesHoldsThemAndLeaves)
{
    struct Case {
        ObjectId card;
        size_t pages;
        // Ticks from the end of a page's fade-in to its first loss of opacity, the same for each
        // page of the card.
        int hold;
        bool headingStaysBetweenPages;
        RoomId leavesTo;
    } const cases[] = {
        {ObjectId::objCreditsCardEngine, 1, 120, true, RoomId::room_271},
        {ObjectId::objCreditsCardAuthors, 2, 120, false, RoomId::rmNoPauseB},
        {ObjectId::objCreditsCardPublisher, 5, 90, false, RoomId::room_271},
        {ObjectId::objCreditsCardMusic, 5, 160, true, RoomId::room_271},
        {ObjectId::objCreditsCardExtra, 2, 200, true, RoomId::room_271},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(ToIndex(c.card)));
        // Drops the room asked for by the previous card, which run_card would otherwise take for
        // this card's exit.
        gml::RoomManager::Instance()->SetRoomRequest(-1);
        gml::GMLInstance* card = Create(c.card);
        ASSERT_NE(card, nullptr);
        // The card's credits variable holds the index of the last page, not the count: five pages
        // give 4.
        EXPECT_EQ(Own(card, VariableId::credits), static_cast<double>(c.pages) - 1);
        const CardRun run = run_card(card, kTickLimit);
        EXPECT_EQ(run.pages.size(), c.pages);
        // Both sizes must match before the loop below indexes the two lists by page.
        ASSERT_EQ(run.holdStarts.size(), c.pages);
        ASSERT_EQ(run.fadeOutStarts.size(), c.pages);
        for (size_t page = 0; page < c.pages; ++page)
            EXPECT_EQ(run.fadeOutStarts[page] - run.holdStarts[page], c.hold) << "page " << page;
        // A card with one page never turns a page, so the flag would say nothing about its
        // heading.
        if (c.pages > 1) {
            EXPECT_EQ(!run.headingDroppedBetweenPages, c.headingStaysBetweenPages);
        }
        EXPECT_EQ(Own(card, VariableId::card_done), 1);
        EXPECT_EQ(RoomRequest(), ToIndex(c.leavesTo));
        Clear(c.card);
    }
}

TEST_F(CreditCards, TheHeadingAndThenTheNamesFadeInOverFiftyFramesEach)
{
    gml::GMLInstance* card = Create(ObjectId::objCreditsCardEngine);
    int headingFull = 0, namesFull = 0;
    // Stops as soon as the names are full. If they never get there, namesFull stays 0 and the last
    // check fails on a difference that is not near 50.
    for (int tick = 1; tick <= 120 && namesFull == 0; ++tick) {
        Tick(card);
        if (headingFull == 0 && Own(card, VariableId::heading_alpha) >= 1) headingFull = tick;
        if (Own(card, VariableId::names_alpha) >= 1) namesFull = tick;
        // headingFull is updated just above, so the tick that completes the heading is exempt and
        // the names may begin on it.
        if (headingFull == 0) {
            EXPECT_EQ(Own(card, VariableId::names_alpha), 0) << tick;
        }
    }
    EXPECT_NEAR(headingFull, 50, 1);
    EXPECT_NEAR(namesFull - headingFull, 50, 1);
}

TEST_F(CreditCards, ThePublishersHeadingStaysForItsSecondPageThenFadesFirst)
{
    gml::GMLInstance* card = Create(ObjectId::objCreditsCardPublisher);
    bool sawPageOne = false, headingFadedBeforeNamesOnPageOne = false;
    // Runs through page 0 until page 1 appears, then on until page 1 is left. The assertion at the
    // bottom ends the test if the card finishes first.
    while (!sawPageOne || Own(card, VariableId::selected_entry) == 1) {
        Tick(card);
        if (Own(card, VariableId::selected_entry) == 1) {
            if (!sawPageOne) {
                EXPECT_GE(Own(card, VariableId::heading_alpha), 1) << "kept from page 0";
            }
            sawPageOne = true;
            // Phase 1 leaves out the fade-in. A heading below 1 while the names are still full
            // shows that the heading began to fade first; one such tick is enough.
            if (Own(card, VariableId::card_phase) == 1 && Own(card, VariableId::heading_alpha) < 1)
                headingFadedBeforeNamesOnPageOne =
                    headingFadedBeforeNamesOnPageOne || Own(card, VariableId::names_alpha) >= 1;
        }
        ASSERT_LT(Own(card, VariableId::card_done), 1);
    }
    EXPECT_TRUE(headingFadedBeforeNamesOnPageOne);
}

TEST_F(CreditCards, TheAuthorsCardEntersTheSecondEndingsRoomWhenItsFlagIsSet)
{
    // Set before the card is created, so the flag is in place however early the card reads it.
    gml::value_set_real(gml::value_element(Global(GlobalSlot::ending_flags), 1), 1);
    gml::GMLInstance* card = Create(ObjectId::objCreditsCardAuthors);
    const CardRun run = run_card(card, kTickLimit);
    EXPECT_GT(run.roomTick, 0);
    EXPECT_EQ(RoomRequest(), ToIndex(RoomId::room_274));
}

TEST_F(CreditCards, TheLastCardDarkensAfterItsTextsAndItsAlarmClosesTheCredits)
{
    // Starts at 0 so that the 1 checked at the end can only come from this card's run.
    SetGlobal(GlobalSlot::transition_flag, 0);
    gml::GMLInstance* card = Create(ObjectId::objCreditsCardThanks);
    EXPECT_EQ(Alarm(card, 0), 2000);
    EXPECT_EQ(Own(card, VariableId::end_fade), -2);
    int fadeStart = -1, dark = -1;
    // Runs ticks 1 to 1999 of an alarm set to 2000. The single tick after the loop is the 2000th,
    // on which the alarm fires.
    for (int tick = 1; tick < 2000; ++tick) {
        const double before = Own(card, VariableId::end_fade);
        Tick(card);
        if (fadeStart < 0 && Own(card, VariableId::end_fade) > before) fadeStart = tick;
        if (dark < 0 && Own(card, VariableId::end_fade) == 1) dark = tick;
        ASSERT_EQ(RoomRequest(), -1) << tick;
    }
    ASSERT_GT(fadeStart, 0);
    // From -2 in steps of 0.01, then one frame that sets it to exactly 1.
    EXPECT_NEAR(dark - fadeStart, 300, 1);
    EXPECT_NEAR(Own(card, VariableId::music_level), 0, 0.01) << "the music has faded out";
    // Unlike the other cards, this one is not marked done when it leaves: its alarm makes the room
    // request.
    EXPECT_EQ(Own(card, VariableId::card_done), 0);
    Tick(card);
    EXPECT_EQ(GlobalNumber(GlobalSlot::transition_flag), 1);
    EXPECT_EQ(GlobalNumber(GlobalSlot::target_room), ToIndex(RoomId::room_278));
    EXPECT_EQ(RoomRequest(), ToIndex(RoomId::room_271));
}

}  // namespace

}  // namespace creditstest
