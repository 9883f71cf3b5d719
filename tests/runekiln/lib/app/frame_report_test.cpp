/*
 * Checks the report line on frame rate and CPU use, first the formatting alone and then the
 * sampling over time. A clock set by hand replaces wall time and CPU counters, so the expected
 * lines can be compared as exact text. The last test covers the environment variable that turns
 * the report on.
 */
#include <gtest/gtest.h>

#include <string>

#include "runekiln/lib/app/FrameReport.h"

namespace {

using gml::FrameCpuSeconds;
using gml::FrameReport;
using gml::FrameReportClock;

// Wall time and CPU counters the test sets by hand.
class SetReportClock : public FrameReportClock {
public:
    // The report reads these through the clock it was given, so a test moves time by assigning to
    // them between calls.
    double now = 0.0;
    FrameCpuSeconds cpu;
    double Now() override { return now; }
    FrameCpuSeconds Cpu() override { return cpu; }
};

TEST(FrameReport, FormatsPerPresentedFrameFigures)
{
    struct Case {
        const char* name;
        double seconds;
        uint64_t frames;
        uint64_t ticks;
        FrameCpuSeconds used;
        const char* line;
    };
    // CPU time is divided by presented frames, not ticks: 0.03 s over 3 frames is 10.0 ms although
    // 5 ticks ran. "Other" is the process less the three named threads: 0.8 - 0.24 = 0.56 s, over
    // 40 frames 14.0 ms.
    const Case cases[] = {
        {"forty frames",
         1.0,
         40,
         40,
         {0.8, 0.12, 0.08, 0.04},
         "frames: 40 presented, 40 ticks in 1.00 s; CPU ms per presented frame: process 20.0, game 3.0, render "
         "2.0, command 1.0, other 14.0\n"},
        {"fewer frames than ticks",
         1.25,
         3,
         5,
         {0.03, 0.0, 0.0, 0.0},
         "frames: 3 presented, 5 ticks in 1.25 s; CPU ms per presented frame: process 10.0, game 0.0, render "
         "0.0, command 0.0, other 10.0\n"},
        // Without a presented frame the span's totals are given instead.
        {"no frame",
         2.0,
         0,
         0,
         {0.5, 0.1, 0.2, 0.1},
         "frames: 0 presented, 0 ticks in 2.00 s; CPU ms: process 500.0, game 100.0, render 200.0, command "
         "100.0, other 100.0\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gml::format_frame_report(c.seconds, c.frames, c.ticks, c.used), c.line) << c.name;
}

// Each line covers the span since the line before: frames, ticks and CPU
// are differences, not running totals, and frames presented before the
// first sample (the loading screen's) do not count.
TEST(FrameReport, ReportsEachSpanOnceAPeriodHasPassed)
{
    SetReportClock clock;
    clock.now = 10.0;
    clock.cpu = {5.0, 1.0, 1.0, 1.0};
    FrameReport report(clock);
    std::string line;

    // Half a second is too short for a line, but this sample sets the base for presented frames:
    // the next one reports 120 - 100 = 20. Time and ticks already count from the construction at
    // 10.0.
    clock.now = 10.5;
    report.CountTick();
    EXPECT_FALSE(report.Sample(100, line));
    EXPECT_TRUE(line.empty());

    clock.now = 11.0;
    clock.cpu = {5.4, 1.04, 1.02, 1.01};
    report.CountTick();
    ASSERT_TRUE(report.Sample(120, line));
    EXPECT_EQ(line,
              "frames: 20 presented, 2 ticks in 1.00 s; CPU ms per presented frame: process 20.0, game 2.0, "
              "render 1.0, command 0.5, other 16.5\n");

    // Only 0.9 s after the last line. A refused sample must not move the base, or the line at 12.0
    // would report 130 - 130 = 0 frames instead of 10.
    clock.now = 11.9;
    EXPECT_FALSE(report.Sample(130, line));
    clock.now = 12.0;
    clock.cpu = {5.6, 1.05, 1.03, 1.02};
    report.CountTick();
    ASSERT_TRUE(report.Sample(130, line));
    EXPECT_EQ(line,
              "frames: 10 presented, 1 ticks in 1.00 s; CPU ms per presented frame: process 20.0, game 1.0, "
              "render 1.0, command 1.0, other 17.0\n");
}

TEST(FrameReport, IsWantedOnlyWithTheVariableSetToSomethingButZero)
{
    const struct {
        const char* value;
        bool wanted;
    } cases[] = {{nullptr, false}, {"", false}, {"0", false}, {"1", true}, {"yes", true}};
    for (const auto& c : cases) {
        if (c.value) setenv(gml::kFrameReportVariable, c.value, 1);
        else unsetenv(gml::kFrameReportVariable);
        EXPECT_EQ(FrameReport::Wanted(), c.wanted) << (c.value ? c.value : "(unset)");
    }
    // Environment changes outlast the test, so the last case's "yes" is removed for whatever runs
    // next in this process.
    unsetenv(gml::kFrameReportVariable);
}

}  // namespace
