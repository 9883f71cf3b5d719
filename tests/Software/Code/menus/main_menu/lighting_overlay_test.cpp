// The scene lighting overlay stepped and drawn: what its create makes (the
// map, twenty wandering light spots, a hundred motes), the dark mode the
// scene's player character switches on through the variable it writes, the
// 29 motes that drift there with their two unequal wraps, the flash's fade
// and a lost map made again.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Software/Code/menus/main_menu/LightingOverlay.h"
#include "tests/support/MenuRoom.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"

namespace qwv2 {
SubsystemTables main_menu_registrations();
}  // namespace qwv2

namespace lightingoverlaytest {
namespace {

using namespace choicetest;
using gml::script::Value;

class LightingOverlay : public MenuRoom {
protected:
    static constexpr double kWidth = 640;
    static constexpr double kHeight = 288;

    qwv2::SubsystemTables Tables() override { return qwv2::main_menu_registrations(); }
    std::vector<int32_t> Rooms() override { return {ToIndex(RoomId::room_2)}; }
    double Width() override { return kWidth; }
    double Height() override { return kHeight; }

    void SetUp() override
    {
        MenuRoom::SetUp();
        if (HasFatalFailure()) return;
        overlay_ = Create(ObjectId::objLightingOverlay, 0, 0);
        ASSERT_NE(overlay_, nullptr);
    }
    void TearDown() override
    {
        for (ObjectId object : {ObjectId::objLightingOverlay, ObjectId::objLightSpot, ObjectId::objLightSourceProp,
                                ObjectId::objConversationScenePlayer})
            Clear(object);
        MenuRoom::TearDown();
    }

    void Step() { Perform(overlay_, gml::kEventStep, gml::kStepNormal); }
    void Draw() { Perform(overlay_, gml::kEventDraw, 0); }
    double Mote(VariableId array, uint32_t i)
    {
        return gml::value_number(gml::value_element_get(Variable(overlay_, array), i));
    }
    void SetMote(VariableId array, uint32_t i, double value)
    {
        gml::value_set_real(gml::value_element(Variable(overlay_, array), i), value);
    }
    std::vector<double> Motes(VariableId array)
    {
        std::vector<double> out;
        for (uint32_t i = 0; i < 100; ++i) out.push_back(Mote(array, i));
        return out;
    }

    gml::GMLInstance* overlay_ = nullptr;
};

constexpr VariableId kMoteArrays[] = {VariableId::mote_size,      VariableId::mote_x,     VariableId::slide_y,
                                      VariableId::mote_direction, VariableId::mote_speed, VariableId::mote_turn};

TEST_F(LightingOverlay, ItsCreateMakesTheMapTwentySpotsAndAHundredMotes)
{
    EXPECT_TRUE(Live(Own(overlay_, VariableId::surface)));
    EXPECT_EQ(Size(gml::surface_get_width, Own(overlay_, VariableId::surface)), 640);
    EXPECT_EQ(Size(gml::surface_get_height, Own(overlay_, VariableId::surface)), 640);
    EXPECT_EQ(Own(overlay_, VariableId::flash_amount), 0);
    EXPECT_EQ(Own(overlay_, VariableId::blackout), 0);
    EXPECT_EQ(Own(overlay_, VariableId::i), 100);
    const std::vector<gml::GMLInstance*> spots = Instances(ObjectId::objLightSpot);
    ASSERT_EQ(spots.size(), 20u);
    EXPECT_EQ(Own(overlay_, VariableId::new_instance), Builtin(spots.back(), gml::kVarId)) << "the last made";
    for (gml::GMLInstance* spot : spots) {
        EXPECT_GE(Builtin(spot, gml::kVarX), 0);
        EXPECT_LT(Builtin(spot, gml::kVarX), kWidth);
        EXPECT_GE(Builtin(spot, gml::kVarY), 0);
        EXPECT_LT(Builtin(spot, gml::kVarY), kHeight);
        EXPECT_GE(Builtin(spot, gml::kVarSpeed), 2);
        EXPECT_LT(Builtin(spot, gml::kVarSpeed), 3);
    }
    struct Range {
        VariableId array;
        double low;
        double high;
    } const ranges[] = {
        {VariableId::mote_size, 1, 3},        {VariableId::mote_x, 0, kWidth}, {VariableId::slide_y, 0, kHeight},
        {VariableId::mote_direction, 0, 360}, {VariableId::mote_speed, 1, 3},  {VariableId::mote_turn, -4, 4},
    };
    for (const Range& r : ranges)
        for (double value : Motes(r.array)) {
            EXPECT_GE(value, r.low);
            EXPECT_LT(value, r.high);
        }
}

// The first mode paints the map and leaves the motes alone, whether or not
// a light spot is left; any blackout but 0 is the dark mode, set as the
// scene's player character sets it, where motes 0 to 28 drift and 29 to 99
// never move.
TEST_F(LightingOverlay, OnlyTheDarkModeMovesTheFirst29Motes)
{
    std::vector<std::vector<double>> before;
    for (VariableId array : kMoteArrays) before.push_back(Motes(array));
    for (int step = 0; step < 5; ++step) Step();
    Clear(ObjectId::objLightSpot);
    for (int step = 0; step < 5; ++step) Step();
    for (size_t a = 0; a < before.size(); ++a) EXPECT_EQ(Motes(kMoteArrays[a]), before[a]);

    Create(ObjectId::objLightSourceProp, 300, 200);
    Create(ObjectId::objConversationScenePlayer, 320, 220);
    for (double blackout : {1.0, -1.0, 0.5}) {
        SCOPED_TRACE(blackout);
        gml::script::set(overlay_, VariableId::surface_flag, blackout);
        const std::vector<double> x = Motes(VariableId::mote_x);
        const std::vector<double> y = Motes(VariableId::slide_y);
        Step();
        EXPECT_EQ(Own(overlay_, VariableId::i), 29);
        int moved = 0;
        for (uint32_t i = 0; i < 100; ++i) {
            const bool changed = Mote(VariableId::mote_x, i) != x[i] || Mote(VariableId::slide_y, i) != y[i];
            if (i >= 29) {
                EXPECT_FALSE(changed) << i;
            }
            moved += changed ? 1 : 0;
        }
        EXPECT_GT(moved, 20) << "the first 29 drift (a few may stand still by chance)";
    }
}

// Without speed or turn a mote stays put unless it is beyond an edge: the
// left edge brings it back 432 further right, the right edge 572 further
// left, the top and bottom edges by the 288 of the scene's height.
TEST_F(LightingOverlay, MotesWrapUnequallyAtTheLeftAndRightEdges)
{
    struct Case {
        double x, y;
        double afterX, afterY;
    } const cases[] = {
        {-17, 100, 415, 100}, {-16, 100, -16, 100}, {557, 100, -15, 100}, {556, 100, 556, 100},
        {100, -17, 100, 271}, {100, -16, 100, -16}, {100, 289, 100, 1},   {100, 288, 100, 288},
    };
    gml::script::set(overlay_, VariableId::blackout, 1);
    for (uint32_t i = 0; i < 29; ++i) {
        SetMote(VariableId::mote_speed, i, 0);
        SetMote(VariableId::mote_turn, i, 0);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        for (uint32_t i = 0; i < 29; ++i) {
            SetMote(VariableId::mote_x, i, c.x);
            SetMote(VariableId::slide_y, i, c.y);
        }
        Step();
        for (uint32_t i = 0; i < 29; ++i) {
            // A turn rolled anew this step may move it next step, not now.
            EXPECT_EQ(Mote(VariableId::mote_x, i), c.afterX);
            EXPECT_EQ(Mote(VariableId::slide_y, i), c.afterY);
            SetMote(VariableId::mote_turn, i, 0);
            SetMote(VariableId::mote_direction, i, 0);
        }
    }
}

// A flash of 1 is drawn at full strength, then 0.95, 0.9 and on, and stops
// after 20 draws, once it is no longer positive, in either mode.
TEST_F(LightingOverlay, TheFlashFadesOverTwentyDraws)
{
    for (double blackout : {0.0, 1.0}) {
        SCOPED_TRACE(blackout);
        gml::script::set(overlay_, VariableId::blackout, blackout);
        gml::script::set(overlay_, VariableId::flash_amount, 1);
        Draw();
        EXPECT_EQ(Own(overlay_, VariableId::flash_amount), 0.95);
        Draw();
        EXPECT_NEAR(Own(overlay_, VariableId::flash_amount), 0.9, 1e-12);
        int draws = 2;
        while (Own(overlay_, VariableId::flash_amount) > 0 && draws < 100) {
            Draw();
            ++draws;
        }
        EXPECT_EQ(draws, 20);
        const double spent = Own(overlay_, VariableId::flash_amount);
        EXPECT_LE(spent, 0);
        Draw();
        EXPECT_EQ(Own(overlay_, VariableId::flash_amount), spent) << "no longer lessened";
    }
}

TEST_F(LightingOverlay, ALostMapIsMadeAgainAtTheNextStep)
{
    const double lost = Own(overlay_, VariableId::surface);
    Value surface(lost);
    gml::surface_free(surface.get());
    ASSERT_FALSE(Live(lost));
    Step();
    EXPECT_TRUE(Live(Own(overlay_, VariableId::surface)));
    EXPECT_EQ(Size(gml::surface_get_width, Own(overlay_, VariableId::surface)), 640);
}

}  // namespace
}  // namespace lightingoverlaytest
