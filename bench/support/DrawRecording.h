// Timing of a draw as the game thread records it, shared by the draw
// benchmarks: the graphics command thread runs the commands beside it
// without a back-end, and the command list is drained after every frame
// outside the timing, as the game drains it at the end of every tick. (A
// drain only every 64 frames let the command block fill inside the timing:
// the recording then waited for the command thread to run the commands of
// earlier frames, which on one core is the command thread's work, not the
// recording's.)
//
// Pausing and resuming the benchmark's timers around every drain costs
// microseconds of its own (clock reads of the process's CPU time and the
// switches to the command thread and back), which the Time column carries.
// The counter "recording_us" is the draw alone: the mean CPU time of the
// calling thread between a read just before and just after it, so that
// neither the command thread nor another process sharing the core is
// counted; the nothing-drawn benchmark gives what the two reads cost.
#pragma once

#include <benchmark/benchmark.h>

#include <time.h>

#include "engine/render/TxRenderContext.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"

namespace benchsupport {

inline double thread_cpu_seconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <class Draw>
void time_draw_recording(benchmark::State& state, Draw draw)
{
    gml::RunekilnGraphics::Create(TxPointer<TxRenderContext>());
    double recordingSeconds = 0.0;
    for (auto _ : state) {
        const double start = thread_cpu_seconds();
        draw();
        recordingSeconds += thread_cpu_seconds() - start;
        state.PauseTiming();
        gml::RunekilnGraphics::Instance()->FinishCommandFrame();
        state.ResumeTiming();
    }
    state.counters["recording_us"] = benchmark::Counter(recordingSeconds * 1e6, benchmark::Counter::kAvgIterations);
    gml::RunekilnGraphics::Instance()->FinishCommandFrame();
    gml::RunekilnGraphics::Destroy();
}

}  // namespace benchsupport
