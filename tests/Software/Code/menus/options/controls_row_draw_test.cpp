// The controls screen's binding rows: rows 36 pixels apart from y = 32 at
// 0.4 of the room's width; a plain row is one grey gradient and never
// touches the fog; a selected or capturing row is a back layer, a black
// shadow 2 pixels up-left and a front 3 pixels up-left, and with a pad the
// back and shadow are fogged and the fog is off after the row; the colours
// wave down the column, 35 degrees of phase a row.
#include <gtest/gtest.h>

#include <cmath>

#include "Software/Code/menus/options/ControlsRowDraw.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;

double mix(double from, double to, double amount) { return merge_colour(from, to, amount); }
double wave(double phase, double len, double base) { return base + len * std::cos(phase * M_PI / 180); }

// The runtime's sine table, which the waves read.
class ControlsRowDraw : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(runtime_.Start({.sineTable = true})); }
    void TearDown() override { EXPECT_TRUE(runtime_.Stop()); }

    gml::HeadlessRuntime runtime_;
};

TEST_F(ControlsRowDraw, RowsStandInAColumnAndAPlainRowIsOneGreyGradient)
{
    for (double row : {0.0, 1.0, 5.0}) {
        SCOPED_TRACE(row);
        const ControlsRowLook look = controls_row_look(ControlsRowStyle::Plain, row, 640, 20, true);
        EXPECT_EQ(look.x, 256);
        EXPECT_EQ(look.y, 32 + 36 * row);
        ASSERT_EQ(look.layerCount, 1);
        const ControlsRowLayer& layer = look.layers[0];
        EXPECT_EQ(layer.dx, 0);
        EXPECT_EQ(layer.dy, 0);
        EXPECT_EQ(layer.fog, ControlsRowFog::Untouched) << "a plain row leaves the fog, even with a pad";
        const double a = wave(20 + 35 * row, 0.5, 0.5);
        EXPECT_EQ(layer.top, mix(0x808080, 0xC0C0C0, a));
        EXPECT_EQ(layer.bottom, mix(0x404040, 0x808080, a));
    }
}

TEST_F(ControlsRowDraw, LitRowsStackBackShadowAndFrontAndLeaveTheFogOffWithAPad)
{
    struct Case {
        const char* name;
        ControlsRowStyle style;
        bool pad;
        double frontTop, frontBottom;  // at phase 0: cos = 1
    } cases[] = {
        {"selected, keyboard", ControlsRowStyle::Selected, false, mix(kAqua, kWhite, 1), mix(kTeal, kAqua, 0.5)},
        {"selected, pad", ControlsRowStyle::Selected, true, mix(kAqua, kWhite, 1), mix(kTeal, kAqua, 0.5)},
        {"capture, keyboard", ControlsRowStyle::Capture, false, mix(kYellow, kWhite, 1), mix(kOrange, kYellow, 0.5)},
        {"capture, pad", ControlsRowStyle::Capture, true, mix(kYellow, kWhite, 1), mix(kOrange, kYellow, 0.5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ControlsRowLook look = controls_row_look(c.style, 2, 640, -70, c.pad);  // phase -70 + 70 = 0
        EXPECT_EQ(look.y, 104);
        ASSERT_EQ(look.layerCount, 3);
        const ControlsRowLayer& back = look.layers[0];
        const ControlsRowLayer& shadow = look.layers[1];
        const ControlsRowLayer& front = look.layers[2];
        EXPECT_EQ(back.dx, 0);
        EXPECT_EQ(back.dy, 0);
        EXPECT_EQ(shadow.dx, -2);
        EXPECT_EQ(shadow.dy, -2);
        EXPECT_EQ(front.dx, -3);
        EXPECT_EQ(front.dy, -3);
        EXPECT_EQ(back.top, mix(kFuchsia, kWhite, 0.5));
        EXPECT_EQ(back.bottom, mix(kRed, kFuchsia, 0.5));
        EXPECT_EQ(shadow.top, kBlack);
        EXPECT_EQ(shadow.bottom, kBlack);
        EXPECT_EQ(front.top, c.frontTop);
        EXPECT_EQ(front.bottom, c.frontBottom);
        if (c.pad) {
            EXPECT_EQ(back.fog, ControlsRowFog::On);
            EXPECT_EQ(back.fogColour, mix(back.top, back.bottom, 0.5)) << "a flat pink-red shape";
            EXPECT_EQ(shadow.fog, ControlsRowFog::On);
            EXPECT_EQ(shadow.fogColour, kBlack);
            EXPECT_EQ(front.fog, ControlsRowFog::Off) << "the front shows the button picture, the fog stays off";
        } else {
            for (const ControlsRowLayer& layer : look.layers) EXPECT_EQ(layer.fog, ControlsRowFog::Untouched);
        }
    }
}

TEST_F(ControlsRowDraw, AdjacentRowsDifferByThirtyFiveDegreesOfPhase)
{
    for (ControlsRowStyle style : {ControlsRowStyle::Plain, ControlsRowStyle::Selected, ControlsRowStyle::Capture}) {
        const ControlsRowLook first = controls_row_look(style, 0, 640, 0, false);
        const ControlsRowLook second = controls_row_look(style, 1, 640, 0, false);
        const ControlsRowLook shifted = controls_row_look(style, 0, 640, 35, false);
        EXPECT_NE(first.layers[0].top, second.layers[0].top) << "the angle stands still, the rows still differ";
        EXPECT_EQ(second.layers[0].top, shifted.layers[0].top);
        EXPECT_EQ(second.layers[0].bottom, shifted.layers[0].bottom);
    }
}

}  // namespace
