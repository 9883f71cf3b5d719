// Timing of a draw as the game thread records it, shared by the draw
// benchmarks: the graphics command thread runs the commands beside it
// without a back-end, and the command list is drained after every frame
// outside the timing, as the game drains it at the end of every tick. (A
// drain only every 64 frames let the command block fill inside the timing:
// the recording then waited for the command thread to run the commands of
// earlier frames, which on one core is the command thread's work, not the
// recording's.)
#pragma once

#include <benchmark/benchmark.h>

#include "engine/render/TxRenderContext.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"

namespace benchsupport {

template <class Draw>
void time_draw_recording(benchmark::State& state, Draw draw)
{
    gml::RunekilnGraphics::Create(TxPointer<TxRenderContext>());
    for (auto _ : state) {
        draw();
        state.PauseTiming();
        gml::RunekilnGraphics::Instance()->FinishCommandFrame();
        state.ResumeTiming();
    }
    gml::RunekilnGraphics::Instance()->FinishCommandFrame();
    gml::RunekilnGraphics::Destroy();
}

}  // namespace benchsupport
