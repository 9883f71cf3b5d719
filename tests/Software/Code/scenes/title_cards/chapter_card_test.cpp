// The chapter card: its create, the echo phase of the act line, the steps
// on which the title letters join, their stacks growing to full
// height, and the glow ramp of the draw.
#include <gtest/gtest.h>

#include <vector>

#include "CardsWorld.h"

namespace cardstest {

namespace {

class ChapterCard : public CardsWorld {
protected:
    void TearDown() override
    {
        Clear(ObjectId::objChapterTitleCard);
        CardsWorld::TearDown();
    }
    static double Turn(gml::GMLInstance* card, uint32_t letter)
    {
        return gml::value_number(gml::value_element(Variable(card, VariableId::letter_turn), letter));
    }
};

TEST_F(ChapterCard, CreateLeavesOneTurnPerLetterAndTheEchoesSpread)
{
    gml::GMLInstance* card = Create(ObjectId::objChapterTitleCard);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(OwnText(card, VariableId::title_text), "ILL WILL");
    EXPECT_EQ(OwnText(card, VariableId::act_text), "FIRST ACT");
    // "ILL WILL" has eight characters, the blank included.
    EXPECT_EQ(Own(card, VariableId::loop_index), 8);
    for (uint32_t letter = 0; letter < 8; ++letter) EXPECT_EQ(Turn(card, letter), 0);
    EXPECT_EQ(Own(card, VariableId::echo_spread), 8);
    EXPECT_EQ(Own(card, VariableId::glow), 0.05);
    EXPECT_TRUE(Live(Own(card, VariableId::card_surface)));
}

TEST_F(ChapterCard, TheLettersJoinInTurnAfterTheEchoesCloseIn)
{
    gml::GMLInstance* card = Create(ObjectId::objChapterTitleCard);
    std::vector<int> joined(8, 0);
    int echoesClosed = 0;
    for (int step = 1; step <= 140; ++step) {
        Step(card);
        if (echoesClosed == 0 && Own(card, VariableId::echo_spread) <= 0) echoesClosed = step;
        for (uint32_t letter = 0; letter < 8; ++letter)
            if (joined[letter] == 0 && Turn(card, letter) > 0) joined[letter] = step;
    }
    EXPECT_EQ(echoesClosed, 16);
    // Every tenth step; the sums of 0.1 shift two of them by a step.
    EXPECT_EQ(joined, (std::vector<int>{17, 27, 36, 46, 56, 67, 77, 87}));
    for (uint32_t letter = 0; letter < 8; ++letter) EXPECT_EQ(Turn(card, letter), 180) << "full height";
    EXPECT_LT(Own(card, VariableId::white_fade), 0) << "the act line has faded to its colours";
}

TEST_F(ChapterCard, TheGlowReachesOneOnTheNinetyFifthFrame)
{
    gml::GMLInstance* card = Create(ObjectId::objChapterTitleCard);
    int full = 0;
    for (int frame = 1; frame <= 120 && full == 0; ++frame) {
        Draw(card);
        if (Own(card, VariableId::glow) == 1) full = frame;
    }
    EXPECT_EQ(full, 95);
}

}  // namespace

}  // namespace cardstest
