// The credits roll controller's set-up scripts: the ring of 30 points
// around 0.45 of the camera's size, and the opening credits table with the
// display's start values (two entries on two lines, nothing shown yet).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Software/Code/scenes/credits/CreditsSetup.h"
#include "tests/support/LevelRoom.h"
#include "catalogue/Globals.h"

namespace creditssetuptest {

namespace {

using namespace choicetest;
using gml::script::Value;

// Puts a roll controller in a room with a 640 by 360 camera, then runs each set-up script on it
// and reads the results from the controller's variables.
class CreditsSetup : public LevelRoom {
protected:
    void SetUp() override
    {
        LevelRoom::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so this one has to
        // stop by itself before it touches the globals.
        if (HasFatalFailure()) return;
        // Chosen before the scripts run, as the ring's centre follows from it: 0.45 * 640 = 288
        // and 0.45 * 360 = 162.
        gml::value_set_real(gml::value_element(Global(GlobalSlot::camera_width), 0), 640);
        gml::value_set_real(gml::value_element(Global(GlobalSlot::camera_height), 0), 360);
        roll_ = Create(ObjectId::objCreditsRoll);
        ASSERT_NE(roll_, nullptr);
    }
    void TearDown() override
    {
        Clear(ObjectId::objCreditsRoll);
        LevelRoom::TearDown();
    }
    double At(VariableId array, uint32_t index)
    {
        return gml::value_number(gml::value_element(Variable(roll_, array), index));
    }
    std::string TextAt(VariableId array, uint32_t index)
    {
        const TxString* text = gml::value_text(gml::value_element(Variable(roll_, array), index));
        // An element that holds no text reads as an empty string, so a comparison fails instead of
        // reading through null.
        return text ? std::string(text->CStr()) : std::string();
    }
    gml::GMLInstance* roll_ = nullptr;
};

TEST_F(CreditsSetup, TheRingHasThirtyPointsTwelveDegreesApart)
{
    Value ignored;
    effect_ring_setup(ignored.out(), roll_, roll_);
    EXPECT_EQ(VariableNumber(roll_, VariableId::ring_cx), 288);
    EXPECT_EQ(VariableNumber(roll_, VariableId::ring_cy), 162);
    // The index is left one past the last point, 29.
    EXPECT_EQ(VariableNumber(roll_, VariableId::ring_index), 30);
    // With a radius of 360 and 12 degrees a step, point 15 lies at 180 degrees and point 7 at 84,
    // near (325.6, -196). Points 0 and 15 have a sine of zero, so only point 7 shows which way the
    // ring turns.
    struct Case {
        uint32_t point;
        double x, y;
    } const cases[] = {{0, 288 + 360, 162},
                       {15, 288 - 360, 162},
                       {7, 288 + 360 * std::cos(84 * M_PI / 180), 162 - 360 * std::sin(84 * M_PI / 180)}};
    for (const Case& c : cases) {
        EXPECT_NEAR(At(VariableId::ring_x, c.point), c.x, 0.5) << c.point;
        EXPECT_NEAR(At(VariableId::ring_y, c.point), c.y, 0.5) << c.point << ": counter-clockwise on screen";
    }
    EXPECT_EQ(VariableNumber(roll_, VariableId::offset_x), 0);
    EXPECT_EQ(VariableNumber(roll_, VariableId::offset_y), 0);
}

TEST_F(CreditsSetup, TheOpeningCreditsTableAndTheDisplaysStart)
{
    Value ignored;
    opening_credits_fill(ignored.out(), roll_, roll_);
    const char* roles[] = {"A Game By",   "Game Design By",         "Story By",        "Programming By",
                           "Graphics By", "Additional Graphics by", "Sound Effects by"};
    for (uint32_t i = 0; i < 7; ++i) {
        EXPECT_EQ(TextAt(VariableId::credit_role, i), roles[i]);
        const std::string name = TextAt(VariableId::credit_name, i);
        // The "#& " mark, a line break before a second name, must be in entries 1 and 2 and in no
        // other, so the check compares both ways.
        EXPECT_EQ(name.find("#& ") != std::string::npos, i == 1 || i == 2) << i << ": " << name;
    }
    EXPECT_EQ(VariableNumber(roll_, VariableId::credit_x), 480);
    EXPECT_EQ(VariableNumber(roll_, VariableId::credit_timer), 480);
    EXPECT_EQ(VariableNumber(roll_, VariableId::credits_active), 0);
    EXPECT_EQ(VariableNumber(roll_, VariableId::credits_done), 0);
    EXPECT_EQ(VariableNumber(roll_, VariableId::credit_index), 0);
}

}  // namespace

}  // namespace creditssetuptest
