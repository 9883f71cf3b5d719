// The runtime graphics side on one core: recording a draw built-in on the
// game thread, executing and releasing a command, a filled rectangle and a
// textured batch through the primitive renderer as the graphics command
// thread runs them, and a push and pop of a whole target state. The render
// back-end is the tests' recording fake: what is measured is the CPU work
// of the runtime, not a driver's.
#include "tests/engine/render/RenderTestDoubles.h"

#include "engine/core/TxVector.h"
#include "engine/render/TxForwardAllocator.h"
#include "engine/render/TxFrameAllocator.h"
#include "engine/render/TxRenderCommand.h"
#include "engine/render/TxRenderList.h"
#include "engine/render/TxRenderStates.h"
#include "engine/render/TxTexture2d.h"
#include "engine/threads/TxServiceCommand.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/PrimitiveRenderer.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using gml::GMLValue;

GMLValue BenchReal(double n)
{
    GMLValue v;
    gml::value_init_real(&v, n);
    return v;
}

// The graphics context and renderer on the fake back-end, without a
// render context: lists are dropped when handed over.
struct GraphicsScope {
    rendertest::FakeBackEndScope backEnd{true};
    GraphicsScope()
    {
        gml::RunekilnGraphics::Create(TxPointer<TxRenderContext>());
        gml::BrasswingRenderer::Create(TxPointer<TxRenderContext>());
        gml::PrimitiveRenderer::Create();
    }
    ~GraphicsScope()
    {
        gml::PrimitiveRenderer::Destroy();
        gml::BrasswingRenderer::Destroy();
        gml::RunekilnGraphics::Destroy();
    }

    // What the render thread and the frame's end would do: the streams the
    // list's callbacks give back return to the pool, the list is handed
    // over and the render-side memory moves on.
    static void EndOfFrame()
    {
        gml::BrasswingRenderer* renderer = gml::BrasswingRenderer::Instance();
        TxPointer<TxRenderList> list = renderer->GetRenderList();
        const TxRenderListData& data = list->GetData();
        for (const TxRenderCommand& c : data.commands) {
            if (c.type != kTxRenderCallback) continue;
            const TxRenderCallback& callback = data.callbacks[c.w1];
            callback.invoker(callback.target, TxPointer<TxRenderContext>(), c.w2, c.w3);
        }
        renderer->SubmitRenderList();
        gml::PrimitiveRenderer::Instance()->RecycleStreams();
        gml::RunekilnGraphics::Instance()->NextRenderSlice();
    }
};

// Game thread: converting five script values and recording the command; the
// command thread runs them beside (they draw nothing without a renderer).
void BM_RecordDrawBuiltin(benchmark::State& state)
{
    gml::RunekilnGraphics::Create(TxPointer<TxRenderContext>());
    const GMLValue x1 = BenchReal(1.5), y1 = BenchReal(2.5), x2 = BenchReal(30.0), y2 = BenchReal(40.0),
                   width = BenchReal(2.0);
    int64_t n = 0;
    for (auto _ : state) {
        gml::draw_line_width(&x1, &y1, &x2, &y2, &width);
        if (++n == 4096) {
            state.PauseTiming();
            gml::RunekilnGraphics::Instance()->FinishCommandFrame();
            n = 0;
            state.ResumeTiming();
        }
    }
    gml::RunekilnGraphics::Destroy();
}
BENCHMARK(BM_RecordDrawBuiltin);

int32_t g_benchSink = 0;
void BenchExecutor(float, float, float, float, int32_t value) { g_benchSink += value; }

// Graphics command thread: a recorded command's execute (rebuilding its
// arguments and calling) and release, around an executor that does nearly
// nothing.
void BM_ExecuteAndReleaseCommand(benchmark::State& state)
{
    constexpr uint64_t kBytes = 1 << 20;
    std::unique_ptr<uint8_t[]> block(new uint8_t[kBytes]);
    TxFrameAllocator frames(block.get(), kBytes, 1);
    TxForwardAllocator allocator(&frames);
    using Command = TxServiceCommand<TxForwardAllocator, void, void(float, float, float, float, int32_t),
                                     void(float, float, float, float, int32_t)>;
    constexpr int kBatch = 1024;
    TxServiceCommandBase* commands[kBatch];
    int next = kBatch;
    for (auto _ : state) {
        if (next == kBatch) {
            state.PauseTiming();
            frames.NextFrame();
            for (auto& c : commands) c = Command::Create(allocator, &BenchExecutor, 1.0f, 2.0f, 3.0f, 4.0f, 1);
            next = 0;
            state.ResumeTiming();
        }
        TxServiceCommandBase* command = commands[next++];
        command->Execute();
        command->Release();
    }
    benchmark::DoNotOptimize(g_benchSink);
}
BENCHMARK(BM_ExecuteAndReleaseCommand);

// Graphics command thread: a filled rectangle in the render colour, from
// stream to recorded draw.
void BM_FilledRectangle(benchmark::State& state)
{
    GraphicsScope scope;
    gml::PrimitiveRenderer* primitives = gml::PrimitiveRenderer::Instance();
    int n = 0;
    for (auto _ : state) {
        primitives->DrawRectangleCurrentColour(10.0f, 20.0f, 30.0f, 40.0f, false);
        if (++n == 1000) {
            state.PauseTiming();
            GraphicsScope::EndOfFrame();
            n = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_FilledRectangle);

// Graphics command thread: a textured batch of 1,000 vertices, eight to a
// frame.
void BM_TexturedBatchOf1000Vertices(benchmark::State& state)
{
    GraphicsScope scope;
    gml::PrimitiveRenderer* primitives = gml::PrimitiveRenderer::Instance();
    TxPointer<TxTexture2d> texture = CreateTexture(0, 64, 64, 0);
    gml::GetLoadedTextureWidth(texture);
    const gml::TextureRect rect{0.0f, 0.0f, 64.0f, 64.0f};
    int n = 0;
    for (auto _ : state) {
        primitives->BeginTexturedBatch(kTxPrimitiveTriangleList, texture, rect);
        for (int v = 0; v < 1000; ++v)
            primitives->AddTexturedVertexCurrentColour(static_cast<float>(v), 5.0f, 0.25f, 0.75f);
        primitives->FlushTexturedBatch();
        if (++n == 8) {
            state.PauseTiming();
            GraphicsScope::EndOfFrame();
            n = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_TexturedBatchOf1000Vertices);

// Graphics command thread: entering and leaving a surface's target state.
void BM_TargetStatePushAndPop(benchmark::State& state)
{
    GraphicsScope scope;
    gml::RunekilnGraphics* graphics = gml::RunekilnGraphics::Instance();
    TxPointer<TxTexture2d> surface = gml::BrasswingRenderer::Instance()->CreateRenderTarget(64, 64);
    gml::GetLoadedTextureWidth(surface);
    int n = 0;
    for (auto _ : state) {
        graphics->PushTargetState(0, 0, 64, 64, surface, gml::kIdentityMatrix, 0, TxVector4{0.0f, 0.0f, 0.0f, 0.0f});
        graphics->PopTargetState();
        if (++n == 1000) {
            state.PauseTiming();
            GraphicsScope::EndOfFrame();
            n = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_TargetStatePushAndPop);

}  // namespace
