// The in-game film's credits: the table its create fills, one credit's 301
// draws and their fades, a scene character hurrying a credit out and
// holding the next one back, and the roll removing itself after the last.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Software/Code/base/Registration.h"
#include "Software/Code/scenes/credits/FilmCreditsTable.h"
#include "tests/support/MenuRoom.h"
#include "runekiln/lib/instance/InstanceManager.h"

namespace qwv2 {
SubsystemTables credits_registrations();
}  // namespace qwv2

namespace filmcreditstest {

namespace {

using namespace choicetest;

// Runs the roll with the credits' own registrations in a single room, so its draw and step events
// fire without the rest of the game's tables.
class FilmCreditsRoll : public MenuRoom {
protected:
    qwv2::SubsystemTables Tables() override { return qwv2::credits_registrations(); }
    std::vector<int32_t> Rooms() override { return {kRoomIndex}; }
    void TearDown() override
    {
        // Either object may already be absent here: the last test's roll has removed itself, and
        // only one test creates a scene player.
        Clear(ObjectId::objFilmCreditsRoll);
        Clear(ObjectId::objScenePlayer);
        MenuRoom::TearDown();
    }
    // Fills the table by a direct call, with the roll passed for both arguments, so each test
    // starts from a filled table and a timer of 300.
    gml::GMLInstance* Open()
    {
        gml::GMLInstance* roll = Create(ObjectId::objFilmCreditsRoll);
        film_credits_fill(roll, roll);
        return roll;
    }
    // One frame of the roll: its draw event, then its normal step, then the end of the graphics
    // command frame. The tests count draws by counting these calls.
    static void Tick(gml::GMLInstance* roll)
    {
        Perform(roll, gml::kEventDraw, 0);
        Perform(roll, gml::kEventStep, gml::kStepNormal);
        gml::RunekilnGraphics::Instance()->EndCommandFrame();
    }
    static std::string Entry(gml::GMLInstance* roll, VariableId array, uint32_t index)
    {
        return Text(gml::value_element(Variable(roll, array), index));
    }
};

TEST_F(FilmCreditsRoll, TheTableHasNineCreditsUnderTheirCaptions)
{
    gml::GMLInstance* roll = Open();
    const char* roles[] = {"Starring",          "", "", "", "And", "Director of Photography", "Music by", "Screenplay",
                           "Executive Producer"};
    for (uint32_t i = 0; i < 9; ++i) {
        EXPECT_EQ(Entry(roll, VariableId::film_credit_role, i), roles[i]) << i;
        // The names are only required to be present, so rewording one does not break the test,
        // while a blank caption still needs a name under it.
        EXPECT_FALSE(Entry(roll, VariableId::credit_name, i).empty()) << i;
    }
    EXPECT_EQ(Own(roll, VariableId::film_credit_count), 9);
    EXPECT_EQ(Own(roll, VariableId::film_credit_timer), 300);
    EXPECT_EQ(Own(roll, VariableId::film_credit_alpha), 0);
}

TEST_F(FilmCreditsRoll, ACreditLasts301DrawsFadingInHoldingAndFadingOut)
{
    gml::GMLInstance* roll = Open();
    // One slot for each timer value from 0 to 300. The -1 marks a value that was never drawn and
    // fails the checks below.
    std::vector<double> alphaAtTimer(301, -1);
    int draws = 0;
    while (Own(roll, VariableId::film_credit_index) == 0) {
        // Read before the tick, because the tick moves the timer on; the slot then holds the alpha
        // left by the draw made at this value.
        const double timer = Own(roll, VariableId::film_credit_timer);
        Tick(roll);
        alphaAtTimer[static_cast<size_t>(timer)] = Own(roll, VariableId::film_credit_alpha);
        ++draws;
    }
    // The timer is drawn at 300 and at 0 as well, hence 301 and not 300.
    EXPECT_EQ(draws, 301);
    EXPECT_EQ(alphaAtTimer[240], 0) << "invisible before 240";
    // The fade in takes 40 counts: (240 - 220) / 40 = 0.5. Its last draw, at 201, gives 39 / 40 =
    // 0.975, so the held credit never reaches 1.
    EXPECT_NEAR(alphaAtTimer[220], 0.5, 1e-9);
    EXPECT_NEAR(alphaAtTimer[200], 0.975, 1e-9) << "kept from the draw at 201";
    EXPECT_NEAR(alphaAtTimer[60], 0.975, 1e-9);
    // The fade out matches timer / 60: 30 / 60 = 0.5.
    EXPECT_NEAR(alphaAtTimer[30], 0.5, 1e-9);
}

TEST_F(FilmCreditsRoll, ASceneCharacterHurriesTheCreditAndHoldsTheNextBack)
{
    gml::GMLInstance* roll = Open();
    Create(ObjectId::objScenePlayer);
    std::vector<double> timers;
    for (int draw = 0; draw < 200; ++draw) {
        Tick(roll);
        timers.push_back(Own(roll, VariableId::film_credit_timer));
    }
    EXPECT_EQ(timers[0], 298) << "two counts a draw";
    // Fifty draws at two counts each: 300 - 100 = 200.
    EXPECT_EQ(timers[49], 200);
    EXPECT_EQ(timers[50], 58) << "jumped from 200 to 60, then down 2";
    EXPECT_EQ(Own(roll, VariableId::film_credit_index), 0) << "waits while the character is there";
    // From 58 the timer needs 29 more draws to reach 0, at timers[79], so the remaining 120 draws
    // are spent waiting.
    EXPECT_LE(Own(roll, VariableId::film_credit_timer), 0);
    Clear(ObjectId::objScenePlayer);
    Tick(roll);
    EXPECT_EQ(Own(roll, VariableId::film_credit_index), 1);
    EXPECT_EQ(Own(roll, VariableId::film_credit_timer), 300);
}

TEST_F(FilmCreditsRoll, TheRollRemovesItselfAfterItsNineCredits)
{
    gml::GMLInstance* roll = Open();
    // The id is kept because the pointer must not be used once the roll is destroyed; the loop
    // tests the id before each tick.
    const int32_t id = roll->id;
    int draws = 0;
    // The cap lies above the expected 2709, so a roll that never ends fails the count instead of
    // hanging the test.
    while (gml::script::exists(id) && draws < 3000) {
        Tick(roll);
        // Carries out queued destructions within the same round, so the draw that ends the roll is
        // the last one counted.
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        ++draws;
    }
    // Nine credits of 301 draws each: 9 * 301 = 2709.
    EXPECT_EQ(draws, 2709);
}

}  // namespace

}  // namespace filmcreditstest
