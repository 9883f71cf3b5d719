/*
 * Measures how many frames and ticks a span of the game loop held and how much CPU time its
 * threads used. The loop counts ticks and offers the running frame count to Sample, which stays
 * quiet until the period has passed. It then subtracts the readings kept from the span's start,
 * has the differences formatted as a line and keeps the new readings as the next start. Writing
 * the line out is left to the caller.
 */
#include "runekiln/lib/app/FrameReport.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "platform/ThreadCpuTime.h"

namespace gml {

namespace {

// The thread names as StartThread keeps them (first 15 bytes).
constexpr const char* kRenderThreadName = "TxRenderContext";
constexpr const char* kCommandThreadName = "GraphicsCommandThread";

double NamedCpu(const char* name)
{
    // Starts at zero, so a lookup that stores nothing counts as no CPU time.
    double seconds = 0.0;
    platform::NamedThreadsCpuSeconds(name, seconds);
    return seconds;
}

}  // namespace

// Takes the clock of the constructing thread, so the object has to be made on the thread that runs
// the loop.
FrameReportClock::FrameReportClock() : gameThread_(platform::CurrentThreadCpuClock()) {}

FrameCpuSeconds FrameReportClock::Cpu()
{
    FrameCpuSeconds now;
    // The counters are read one after another, not at one instant, so the remainder printed as
    // "other" is approximate and may dip just below zero.
    now.process = platform::ProcessCpuSeconds();
    now.game = platform::CpuClockSeconds(gameThread_);
    now.render = NamedCpu(kRenderThreadName);
    now.command = NamedCpu(kCommandThreadName);
    return now;
}

bool FrameReport::Wanted()
{
    const char* value = std::getenv(kFrameReportVariable);
    // An empty value counts as unset. Only the exact text "0" switches the report off; "00" or
    // "no" switches it on.
    return value != nullptr && value[0] != '\0' && std::strcmp(value, "0") != 0;
}

FrameReport::FrameReport(FrameReportClock& clock, double periodSeconds)
    : clock_(clock), period_(periodSeconds), start_(clock.Now()), startCpu_(clock.Cpu())
{
}

bool FrameReport::Sample(uint64_t presented, std::string& line)
{
    // The count of the first sample is the start: frames presented before
    // the report began (the loading screen's) are not the first span's.
    if (!havePresented_) {
        startPresented_ = presented;
        havePresented_ = true;
    }
    const double now = clock_.Now();
    // Leaves before the CPU counters are read, so most passes cost one clock reading; line is not
    // touched.
    if (now - start_ < period_) return false;
    const FrameCpuSeconds cpu = clock_.Cpu();
    FrameCpuSeconds used;
    used.process = cpu.process - startCpu_.process;
    used.game = cpu.game - startCpu_.game;
    used.render = cpu.render - startCpu_.render;
    used.command = cpu.command - startCpu_.command;
    line = format_frame_report(now - start_, presented - startPresented_, ticks_, used);
    // The next span starts from the very readings that closed this one, so no time or frames fall
    // between two lines. A late call just makes a longer span: 1.4 s is reported as 1.40, not cut
    // to the period.
    start_ = now;
    startCpu_ = cpu;
    startPresented_ = presented;
    ticks_ = 0;
    return true;
}

std::string format_frame_report(double seconds, uint64_t frames, uint64_t ticks, const FrameCpuSeconds& used)
{
    char text[256];
    int length =
        std::snprintf(text, sizeof text, "frames: %llu presented, %llu ticks in %.2f s; ",
                      static_cast<unsigned long long>(frames), static_cast<unsigned long long>(ticks), seconds);
    // With no frames there is nothing to divide by, so the span's totals are given instead.
    if (frames == 0) {
        std::snprintf(text + length, sizeof text - static_cast<size_t>(length),
                      "CPU ms: process %.1f, game %.1f, render %.1f, command %.1f, other %.1f\n", used.process * 1000.0,
                      used.game * 1000.0, used.render * 1000.0, used.command * 1000.0,
                      (used.process - used.game - used.render - used.command) * 1000.0);
        return text;
    }
    // Milliseconds per frame for one CPU second: with 40 frames the factor is 25, so 0.2 s of CPU
    // time prints as 5.0.
    const double perFrame = 1000.0 / static_cast<double>(frames);
    std::snprintf(text + length, sizeof text - static_cast<size_t>(length),
                  "CPU ms per presented frame: process %.1f, game %.1f, render %.1f, command %.1f, other %.1f\n",
                  used.process * perFrame, used.game * perFrame, used.render * perFrame, used.command * perFrame,
                  (used.process - used.game - used.render - used.command) * perFrame);
    return text;
}

void write_frame_report(const std::string& line)
{
    size_t written = 0;
    while (written < line.size()) {
        const ssize_t now = write(STDERR_FILENO, line.data() + written, line.size() - written);
        // An interrupted write is tried again and a partial one goes on from where it stopped. Any
        // other failure, or a write of nothing, drops the rest so that the loop cannot spin.
        if (now < 0 && errno == EINTR) continue;
        if (now <= 0) return;
        written += static_cast<size_t>(now);
    }
}

}  // namespace gml
