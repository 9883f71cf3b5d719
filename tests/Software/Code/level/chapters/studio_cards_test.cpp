// The studio cards: the order of the cards, the draws a departure, the
// pause and an arrival take in each motion, the flash on coming to rest,
// and which card is left at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/worlds/CreditsWorld.h"

namespace qwv2 {
SubsystemTables chapters_registrations();
}  // namespace qwv2

namespace creditstest {

namespace {

class StudioCards : public CreditsWorld {
protected:
    qwv2::SubsystemTables Tables() override { return qwv2::chapters_registrations(); }
    // Both kinds of card are cleared, so a test that stops early in either one leaves nothing for
    // the base class to take down with its world.
    void TearDown() override
    {
        Clear(ObjectId::objStudioCardsFade);
        Clear(ObjectId::objStudioCardsSlide);
        CreditsWorld::TearDown();
    }
    // Looks the text up through selected_entry at the moment of the call, so the same instance
    // gives another caption once the card has changed.
    static std::string Caption(gml::GMLInstance* card)
    {
        return Text(gml::value_element(Variable(card, VariableId::card_captions),
                                       static_cast<uint32_t>(Own(card, VariableId::selected_entry))));
    }
};

TEST_F(StudioCards, BothShowTheCardsInOrderAndTheSlideKeepsItsLast)
{
    const std::vector<std::string> order = {"A Game By",      "Game Design By", "Story By",
                                            "Programming By", "Graphics By",    "Additional Graphics by"};
    struct Case {
        ObjectId object;
        int ticks;
        // An index, not a count: the slide stops on 5, the sixth caption, while the fade goes on
        // to 6, a card with no text.
        double lastEntry;
    } const cases[] = {{ObjectId::objStudioCardsFade, 3400, 6}, {ObjectId::objStudioCardsSlide, 2000, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(ToIndex(c.object)));
        gml::GMLInstance* card = Create(c.object);
        std::vector<std::string> shown;
        for (int tick = 0; tick < c.ticks; ++tick) {
            Tick(card);
            // A card counts as shown only at rest, at offset 0, and its many resting ticks add one
            // entry because the caption equals the last one stored.
            if (Own(card, VariableId::slide_offset) == 0 && (shown.empty() || shown.back() != Caption(card)))
                shown.push_back(Caption(card));
        }
        if (c.object == ObjectId::objStudioCardsFade) shown.pop_back();  // the empty last card
        EXPECT_EQ(shown, order);
        EXPECT_EQ(Own(card, VariableId::selected_entry), c.lastEntry);
        EXPECT_LE(Alarm(card, 0), 0) << "not set again after the last card";
        Clear(c.object);
    }
}

TEST_F(StudioCards, DepartureAndPauseAndArrivalTakeTheirDraws)
{
    struct Case {
        ObjectId object;
        int departure, pause, arrival;
    } const cases[] = {{ObjectId::objStudioCardsFade, 80, 41, 79}, {ObjectId::objStudioCardsSlide, 40, 41, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(ToIndex(c.object)));
        gml::GMLInstance* card = Create(c.object);
        // Card 0 arrives at once and rests until the first alarm.
        for (int tick = 0; tick < 300; ++tick) Tick(card);
        // The loops below have no limit of their own and end only when the card gets there, so the
        // test stops here if the departure has not begun.
        ASSERT_EQ(Own(card, VariableId::card_leaving), 1);
        int departure = 0, pause = 0, arrival = 0;
        while (Own(card, VariableId::slide_offset) > -kCardsWidth * 0.75) {
            Tick(card);
            ++departure;
        }
        // The card stays marked as leaving after it has reached its far point, and the clearing of
        // that mark ends the pause. A whole change takes 80 + 41 + 79 = 200 draws in the fade and
        // 40 + 41 + 40 = 121 in the slide.
        while (Own(card, VariableId::card_leaving) == 1) {
            Tick(card);
            ++pause;
        }
        EXPECT_EQ(Own(card, VariableId::card_alpha), 0) << "invisible through the pause";
        while (Own(card, VariableId::slide_offset) != 0) {
            Tick(card);
            ++arrival;
        }
        EXPECT_EQ(departure, c.departure);
        EXPECT_EQ(pause, c.pause);
        EXPECT_EQ(arrival, c.arrival);
        // Read straight after the tick that brought the offset to 0, before another tick can
        // change the flash.
        EXPECT_EQ(Own(card, VariableId::flash_amount), 1) << "it flashes as it comes to rest";
        Clear(c.object);
    }
}

}  // namespace

}  // namespace creditstest
