/*
 * Checks the counter of drawn fragments by feeding it named draws and comparing the text of its
 * report. Draws are added during a frame, EndFrame closes it and tells when a report is due, and
 * Report gives averages over the closed frames and then starts again from nothing. Since a report
 * uses up the sums, the tests build their own tally and keep the returned text.
 */
#include "engine/render/TxFragmentTally.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Two frames: the backdrop a whole screen each, the light half of one in
// the first frame and none in the second, a sprite twice a frame.
TxFragmentTally TwoFrames()
{
    TxFragmentTally tally;
    tally.Add("backdrop", TxFragmentTally::kScreenPixels);
    tally.Add("light", TxFragmentTally::kScreenPixels / 2);
    tally.Add("sprite", 100);
    tally.Add("sprite", 300);
    tally.EndFrame();
    tally.Add("backdrop", TxFragmentTally::kScreenPixels);
    tally.Add("sprite", 100);
    tally.Add("sprite", 300);
    tally.EndFrame();
    return tally;
}

TEST(FragmentTally, ReportsTheMeanFrameInScreensWithTheLargestGroupFirst)
{
    TxFragmentTally tally = TwoFrames();
    // Two backdrops, one light and four sprites make 7 draws, or 3.5 a frame. The light's half
    // screen over two frames averages 230400 fragments, a quarter of a screen, though it was drawn
    // only once.
    const std::string report = tally.Report();
    // (2 + 0.5 screens + 800) / 2 frames.
    const double mean = (2.5 * TxFragmentTally::kScreenPixels + 800) / 2;
    char head[128];
    std::snprintf(head, sizeof head, "fragments a frame over 2 frames: %.0f (1.25 screens of 1280x720), 3.5 draws\n",
                  mean);
    EXPECT_EQ(report.rfind(head, 0), 0u) << report;
    const size_t backdrop = report.find("  921600  1.00 screens    1.0 draws  backdrop\n");
    const size_t light = report.find("  230400  0.25 screens    0.5 draws  light\n");
    const size_t sprite = report.find("     400  0.00 screens    2.0 draws  sprite\n");
    ASSERT_NE(backdrop, std::string::npos) << report;
    ASSERT_NE(light, std::string::npos) << report;
    ASSERT_NE(sprite, std::string::npos) << report;
    EXPECT_LT(backdrop, light);
    EXPECT_LT(light, sprite);
}

TEST(FragmentTally, ListsTheDrawsOfTheLastFrameInTheirOrder)
{
    TxFragmentTally tally = TwoFrames();
    const std::string report = tally.Report();
    // The list is not averaged or merged: both sprite draws show separately, and the first frame's
    // light is absent.
    const std::string draws = report.substr(report.find("draws of the last frame:\n"));
    EXPECT_EQ(draws,
              "draws of the last frame:\n"
              "     0     921600  backdrop\n"
              "     1        100  sprite\n"
              "     2        300  sprite\n");
}

TEST(FragmentTally, EachReportStartsTheSumsAnew)
{
    TxFragmentTally tally = TwoFrames();
    EXPECT_EQ(tally.Frames(), 2u);
    tally.Report();
    EXPECT_EQ(tally.Frames(), 0u);
    // With no closed frame there is nothing to average, so the report is empty.
    EXPECT_EQ(tally.Report(), "");
    tally.Add("sprite", 7);
    tally.EndFrame();
    const std::string report = tally.Report();
    EXPECT_EQ(report.rfind("fragments a frame over 1 frames: 7 ", 0), 0u) << report;
    EXPECT_EQ(report.find("backdrop"), std::string::npos) << report;
}

TEST(FragmentTally, AReportIsDueEveryReportPeriodOfFrames)
{
    TxFragmentTally tally;
    // Frames without draws count too. The loop closes one frame less than the period, and the next
    // one makes the report due.
    for (uint32_t frame = 1; frame < TxFragmentTally::kReportFrames; ++frame) EXPECT_FALSE(tally.EndFrame()) << frame;
    EXPECT_TRUE(tally.EndFrame());
}

}  // namespace
