// Recording render lists, the frame allocator, the OpenGL processor on a
// state command its shadow already holds, and the render thread's poll of
// an empty upload queue.
#include "engine/render/TxConstantsBuffer.h"
#include "engine/render/TxFrameAllocator.h"
#include "engine/render/TxRenderContext.h"
#include "engine/render/TxRenderList.h"
#include "engine/render/TxResourceManager.h"
#include "engine/render/TxTexture2d.h"
#include "engine/render/opengl/TxRenderListProcessorOpenGL.h"
#include "engine/system/TxCommandLine.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Commands recorded before a list is emptied, so memory stays bounded however many iterations the
// library picks.
constexpr size_t kBatch = 4096;

void BM_PlainCommand(benchmark::State& state)
{
    TxPointer<TxRenderList> list(new TxRenderList());
    list->Reserve(kBatch, 0, 0, 0, 0);
    auto& commands = list->GetData().commands;
    for (auto _ : state) {
        // The equality test relies on one DrawArrays adding exactly one command; a step that
        // jumped past 4096 would let the list grow without end.
        if (commands.size() == kBatch) commands.clear();
        list->DrawArrays(0, 0, 6);
    }
}
BENCHMARK(BM_PlainCommand);

void BM_BindTexture(benchmark::State& state)
{
    // Set before the texture is constructed and put back to 1 after the loop, so creation and
    // binding both run with it at 0 and later benchmarks do not.
    TxSetUseDirect3D(0);
    TxPointer<TxTexture2d> texture(new TxTexture2d(TxPointer<TxStream>(), 0, 64, 64, 0));
    TxPointer<TxRenderList> list(new TxRenderList());
    list->Reserve(kBatch * 5, 16, 0, 0, 0);
    auto& commands = list->GetData().commands;
    for (auto _ : state) {
        // Tested with >= because a bind may add several commands and step over the limit of 4096 *
        // 5 = 20480.
        if (commands.size() >= kBatch * 5) commands.clear();
        list->BindTexture(texture, 0);
    }
    TxSetUseDirect3D(1);
}
BENCHMARK(BM_BindTexture);

void BM_Uniform16(benchmark::State& state)
{
    TxPointer<TxConstantsBuffer> constants(new TxConstantsBuffer(TxPointer<TxStream>()));
    TxPointer<TxRenderList> list(new TxRenderList());
    // The last figure allows four data blocks for each 16-float matrix: 4096 * 4 = 16384.
    list->Reserve(kBatch, 16, 0, 0, kBatch * 4);
    auto& commands = list->GetData().commands;
    auto& blocks = list->GetData().dataBlocks;
    const std::vector<float> matrix(16, 0.5f);
    for (auto _ : state) {
        // Commands and their data are emptied together; clearing the commands alone would leave
        // the blocks growing.
        if (commands.size() == kBatch) {
            commands.clear();
            blocks.clear();
        }
        list->SetShaderUniform(constants, 1, matrix.data(), 16);
    }
}
BENCHMARK(BM_Uniform16);

void BM_FrameAllocation(benchmark::State& state)
{
    // 1 << 20 is 1048576 bytes, room for at most 32768 allocations of 32 bytes before Allocate
    // returns null.
    std::vector<uint8_t> block(1 << 20);
    TxFrameAllocator allocator(block.data(), block.size(), 1);
    for (auto _ : state) {
        void* p = allocator.Allocate(32);
        // Null means the frame's space is used up. Moving to the next frame and retrying is timed
        // too, so its cost is averaged over the allocations.
        if (p == nullptr) {
            allocator.NextFrame();
            p = allocator.Allocate(32);
        }
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_FrameAllocation);

// Equal to the shadow: no OpenGL call is made, so no context is needed.
void BM_OpenGLStateEqualToShadow(benchmark::State& state)
{
    TxPointer<TxRenderListProcessor> processor(new TxRenderListProcessorOpenGL());
    TxRenderListData data;
    // These values must match the shadow of a newly constructed processor, since no earlier
    // command has set it.
    const TxRenderCommand command{kTxRenderBlendFactors, 2, 3, 1, 0};
    TxPointer<TxRenderContext> none;
    for (auto _ : state) processor->Execute(none, data, command);
}
BENCHMARK(BM_OpenGLStateEqualToShadow);

void BM_ProcessUploadsNothingQueued(benchmark::State& state)
{
    // The manager must exist before Instance() is used; nothing is queued on it before the loop.
    TxResourceManager::Create();
    TxPointer<TxRenderListProcessor> processor(new TxRenderListProcessorOpenGL());
    TxResourceManager* manager = TxResourceManager::Instance();
    uint32_t mask = 0;
    for (auto _ : state) benchmark::DoNotOptimize(manager->ProcessUploads(mask, processor));
    TxResourceManager::Destroy();
}
BENCHMARK(BM_ProcessUploadsNothingQueued);

}  // namespace
