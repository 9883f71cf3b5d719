// Times a draw as the game thread records it: the graphics command thread
// runs the commands beside it without a back-end, and the command list is
// drained every 64 frames outside the timing.
#pragma once

#include <benchmark/benchmark.h>

#include "engine/core/TxPointer.h"
#include "engine/render/TxRenderContext.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"

namespace benchsupport {

template <class Frame>
void record_frames(benchmark::State& state, Frame frame)
{
    gml::RunekilnGraphics::Create(TxPointer<TxRenderContext>());
    int n = 0;
    for (auto _ : state) {
        frame();
        if (++n == 64) {
            state.PauseTiming();
            gml::RunekilnGraphics::Instance()->FinishCommandFrame();
            n = 0;
            state.ResumeTiming();
        }
    }
    gml::RunekilnGraphics::Instance()->FinishCommandFrame();
    gml::RunekilnGraphics::Destroy();
}

}  // namespace benchsupport
