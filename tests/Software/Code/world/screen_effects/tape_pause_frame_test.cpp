// The paused-tape picture on a bare pause screen: the bands' rows (a
// fractional height rounds up), the bar's height at no strength and past full
// strength, its slide once the game resumes, the static lines, and bands laid
// so that the regions between them have no height.
#include <gtest/gtest.h>

#include <cmath>

#include "Software/Code/world/screen_effects/TapePauseFrame.h"
#include "ScreenEffectsWorld.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"

namespace tapepausetest {
namespace {

using namespace effectstest;

// Paints the paused-tape picture on a pause screen whose surfaces, bands, static lines and bar are
// laid out by hand. Paint draws into the screen's own frame surface, and the tests read the loop
// counters and bar fields the drawing leaves behind. SetUp stands for a paused game at no
// strength; each test changes only the fields it is about.
class TapePauseFrame : public ScreenEffectsWorld {
protected:
    void SetUp() override
    {
        ScreenEffectsWorld::SetUp();
        if (HasFatalFailure()) return;
        screen_ = Create(ObjectId::objPauseScreen, 0, 0);
        ASSERT_NE(screen_, nullptr);
        for (VariableId surface :
             {VariableId::frame_surface, VariableId::previous_frame_surface, VariableId::snapshot_surface}) {
            Value made;
            gml::surface_create(made.out(), Value(kW), Value(kH));
            gml::value_set(Variable(screen_, surface), made.get());
        }
        SetGlobal(GlobalSlot::pause_snapshot_sprite, -1);
        Bands({20, 120, 220}, {12.3, 10, 20});
        Set(screen_, VariableId::static_line_count, 10);
        // The lines lie at 0, 30 and so on to 270, all within the room's 360 rows.
        for (uint32_t i = 0; i < 10; ++i) Element(screen_, VariableId::static_line_y, i, 30 * i);
        Set(screen_, VariableId::bar_base_height, kH * 0.2);
        Set(screen_, VariableId::bar_top, kH * 0.6);
        Set(screen_, VariableId::paused, 1);
        Set(screen_, VariableId::fade, 0);
    }
    void TearDown() override
    {
        // The surface ids are stored on the screen, so they are freed before it is cleared.
        for (VariableId surface :
             {VariableId::frame_surface, VariableId::previous_frame_surface, VariableId::snapshot_surface})
            gml::surface_free(Variable(screen_, surface));
        Clear(ObjectId::objPauseScreen);
        ScreenEffectsWorld::TearDown();
    }
    // The heights must be at least as many as the ys. A shorter list leaves old entries in the
    // arrays, but band_count keeps them out of use.
    void Bands(const std::vector<double>& ys, const std::vector<double>& heights)
    {
        Set(screen_, VariableId::band_count, static_cast<double>(ys.size()));
        for (uint32_t i = 0; i < ys.size(); ++i) {
            Element(screen_, VariableId::band_y, i, ys[i]);
            Element(screen_, VariableId::band_height, i, heights[i]);
        }
    }
    void Paint()
    {
        gml::surface_set_target(Variable(screen_, VariableId::frame_surface));
        Call(draw_tape_pause_frame, screen_);
        gml::surface_reset_target();
        // Call has already ended a command frame while the target was set; this one closes the
        // frame again after the reset.
        gml::RunekilnGraphics::Instance()->EndCommandFrame();
    }
    // This name hides the base class's Own, so the base version has to be called by its full name.
    double Own(VariableId v) { return ScreenEffectsWorld::Own(screen_, v); }

    gml::GMLInstance* screen_ = nullptr;
};

// The extra height is 100 * (1 - fade): 100 at 0, 50 at 0.5 and -10 at 1.1. With a base of 72 and
// 18 to 36 more at random, the bar is 190 to 208 high at no strength. Only a game no longer paused
// moves the bar, by 11 per picture.
TEST_F(TapePauseFrame, TheBarIsTallestAtNoStrengthAndSlidesDownOnceResumed)
{
    struct Case {
        double fade, paused;
        double extra;  // the bar's height over its base, less 5 to 10 % of the room
        double slide;
    } const cases[] = {{0, 1, 100, 0}, {0.5, 1, 50, 0}, {1.1, 1, -10, 0}, {1.1, 0, -10, 11}, {0.3, 0, 70, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fade);
        SCOPED_TRACE(c.paused);
        Set(screen_, VariableId::fade, c.fade);
        Set(screen_, VariableId::paused, c.paused);
        // The bar is not put back between cases, so its slide is measured from where the last case
        // left it.
        const double top = Own(VariableId::bar_top);
        Paint();
        const double over = Own(VariableId::bar_height) - kH * 0.2 - c.extra;
        EXPECT_GE(over, kH * 0.05 - 1e-9);
        EXPECT_LT(over, kH * 0.1);
        EXPECT_DOUBLE_EQ(Own(VariableId::bar_top), top + c.slide);
        const double jitter = Own(VariableId::jitter_y);
        EXPECT_GE(jitter, -0.5);
        EXPECT_LT(jitter, 0.5);
    }
}

// band_row keeps the count of the last band painted, so only that band's height varies. Rows are
// counted whole while they are below the height: 12.3 ends at 13, 10 at 10, and 0 paints none.
TEST_F(TapePauseFrame, AFractionalBandHeightRoundsUpToWholeRows)
{
    struct Case {
        double lastHeight;
        double rows;
    } const cases[] = {{12.3, 13}, {10, 10}, {19.99, 20}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastHeight);
        Bands({20, 120, 220}, {15, 15, c.lastHeight});
        Paint();
        EXPECT_EQ(Own(VariableId::band_row), c.rows);
    }
}

TEST_F(TapePauseFrame, StaticLinesLeaveTheCursorAfterTheLastLine)
{
    for (double lines : {10.0, 3.0, 0.0, -2.0}) {
        SCOPED_TRACE(lines);
        Set(screen_, VariableId::static_line_count, lines);
        Paint();
        // With a count of 0 or less no line is drawn, but the cursor still goes back to 0 and does
        // not keep the last case's value.
        EXPECT_EQ(Own(VariableId::loop_index), lines > 0 ? lines : 0);
    }
}

TEST_F(TapePauseFrame, OverlappingBandsAndABandPastTheBottomArePaintedAsTheyAre)
{
    // Regions of zero and negative height, and a last band reaching past the
    // room's bottom: the call draws on and ends as usual.
    Bands({100, 105, kH - 5}, {20, 20, 20});
    for (double fade : {0.0, 1.1}) {
        Set(screen_, VariableId::fade, fade);
        Paint();
        // The last band covers 355 to 375 in a room of 360, and still all 20 rows are counted: the
        // room's bottom does not cut the loop short.
        EXPECT_EQ(Own(VariableId::band_row), 20);
        EXPECT_EQ(Own(VariableId::loop_index), 10);
    }
}

}  // namespace
}  // namespace tapepausetest
