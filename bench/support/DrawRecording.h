// Timing of a draw as the game thread records it, shared by the draw
// benchmarks: the graphics command thread runs the commands beside it
// without a back-end, and the command list is drained every 64 frames
// outside the timing.
#pragma once

#include <benchmark/benchmark.h>

#include "engine/render/TxRenderContext.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"

namespace benchsupport {

template <class Draw>
void time_draw_recording(benchmark::State& state, Draw draw)
{
    gml::RunekilnGraphics::Create(TxPointer<TxRenderContext>());
    int frames = 0;
    for (auto _ : state) {
        draw();
        if (++frames == 64) {
            state.PauseTiming();
            gml::RunekilnGraphics::Instance()->FinishCommandFrame();
            frames = 0;
            state.ResumeTiming();
        }
    }
    gml::RunekilnGraphics::Instance()->FinishCommandFrame();
    gml::RunekilnGraphics::Destroy();
}

}  // namespace benchsupport
