// Surfaces on the graphics command thread: one surface drawn as its quad
// (program, uniforms, texture, buffers and the indexed draw recorded). The
// render back-end is the tests' recording fake: what is measured is the
// CPU work of the runtime, not a driver's.
#include "tests/engine/render/RenderTestDoubles.h"

#include "engine/render/TxRenderCommand.h"
#include "engine/render/TxRenderList.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceTable.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DrawSurface(benchmark::State& state)
{
    rendertest::FakeBackEndScope backEnd{true};
    gml::RunekilnGraphics::Create(TxPointer<TxRenderContext>());
    gml::BrasswingRenderer::Create(TxPointer<TxRenderContext>());
    gml::SurfaceTable::Create();
    gml::SurfaceTable* table = gml::SurfaceTable::Instance();
    table->ReserveTarget(1, 1288, 900);
    table->CreateSurfaceTarget(0, 640, 480, 1);
    gml::GetLoadedTextureWidth(table->GetSlotTarget(0));
    int n = 0;
    for (auto _ : state) {
        gml::draw_surface_exec(0, 10.0f, 20.0f);
        if (++n == 1000) {
            state.PauseTiming();
            gml::BrasswingRenderer::Instance()->SubmitRenderList();
            n = 0;
            state.ResumeTiming();
        }
    }
    gml::SurfaceTable::Destroy();
    gml::BrasswingRenderer::Destroy();
    gml::RunekilnGraphics::Destroy();
}
BENCHMARK(BM_DrawSurface);

}  // namespace
