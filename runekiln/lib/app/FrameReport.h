// The frame-time report: with RK_FRAME_REPORT set (to anything but "0") in
// the environment, the game loop writes one line to standard error about
// once a second:
//
//   frames: 39 presented, 39 ticks in 1.00 s; CPU ms per presented frame:
//   process 113.2, game 3.1, render 5.4, command 0.9, other 103.8
//
// (one line). "game" is the thread that runs the loop, "render" the render
// context's thread, "command" the graphics command thread(s); "other" is
// the rest of the process (the graphics driver's own threads, sound,
// loading). Without the variable the loop keeps no report and pays one
// pointer test a pass.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "engine/core/TxTimer.h"

namespace gml {

constexpr const char* kFrameReportVariable = "RK_FRAME_REPORT";

// CPU seconds used so far, each on its own counter.
struct FrameCpuSeconds {
    double process = 0.0;
    double game = 0.0;
    double render = 0.0;
    double command = 0.0;
};

// Wall time (Now) and the CPU counters of the report. This one reads the
// system's: the process, the thread that made it (the game thread) and the
// named threads; tests give the report scripted ones.
class FrameReportClock : public TxClock {
public:
    FrameReportClock();
    virtual FrameCpuSeconds Cpu();

private:
    clockid_t gameThread_;
};

class FrameReport {
public:
    // True when the environment asks for the report.
    static bool Wanted();

    // Starts the first period now. `clock` must outlive the report.
    explicit FrameReport(FrameReportClock& clock, double periodSeconds = 1.0);

    void CountTick() { ++ticks_; }
    // `presented` is the running count of presented frames. Once a period
    // has passed since the last line (or the start), fills `line` with the
    // figures of that span, starts the next and returns true.
    bool Sample(uint64_t presented, std::string& line);

private:
    FrameReportClock& clock_;
    double period_;
    double start_;
    FrameCpuSeconds startCpu_;
    uint64_t startPresented_ = 0;
    bool havePresented_ = false;
    uint64_t ticks_ = 0;
};

// The line for a span of `seconds` with `frames` presented frames, `ticks`
// ticks and the CPU seconds `used` in it (ends with a line break).
std::string format_frame_report(double seconds, uint64_t frames, uint64_t ticks, const FrameCpuSeconds& used);

// Writes a line to standard error whole.
void write_frame_report(const std::string& line);

}  // namespace gml
