// The Direct3D render-list processor's own costs, on a device that is never
// reached (nothing is dirty, or the command only fills the cache): one
// cached state command, and a flush with nothing to apply.
#include "engine/graphics/TxDeviceDescription.h"
#include "engine/graphics/TxGraphicsContext.h"
#include "engine/render/TxRenderContext.h"
#include "engine/render/TxRenderStates.h"
#include "engine/render/d3d/TxRenderListProcessorD3D.h"
#include "tests/engine/render/d3d/RecordingDevice.h"

#include <benchmark/benchmark.h>

namespace {

struct ProcessorOnDevice {
    ProcessorOnDevice()
    {
        auto* description = new TxDeviceDescription();
        description->kind = kTxDeviceDirect3D9;
        graphics = TxPointer<TxGraphicsContext>(new TxGraphicsContext(description));
        description->device = &device;
        device.AddRef();
        processor->UseGraphicsContext(graphics);
        processor->FlushStates();
        device.calls.clear();
    }
    ~ProcessorOnDevice() { processor->ReleaseAll(); }

    rendertest::RecordingDevice device;
    TxPointer<TxGraphicsContext> graphics;
    TxPointer<TxRenderListProcessorD3D> processor{new TxRenderListProcessorD3D()};
    TxRenderListData data;
};

// A blend-factor command, alternating between two values so that every
// command changes the cache, through the processor's dispatch.
void BM_CachedStateCommand(benchmark::State& state)
{
    ProcessorOnDevice rig;
    const TxRenderCommand commands[2] = {
        {kTxRenderBlendFactors, kTxBlendOne, kTxBlendZero, kTxBlendOne, kTxBlendZero},
        {kTxRenderBlendFactors, kTxBlendSourceAlpha, kTxBlendInverseSourceAlpha, kTxBlendOne, kTxBlendZero}};
    const TxPointer<TxRenderContext> none;
    uint32_t i = 0;
    for (auto _ : state) {
        rig.processor->Execute(none, rig.data, commands[i & 1]);
        ++i;
    }
    benchmark::DoNotOptimize(rig.processor->GetBlendRecord().dirty);
}
BENCHMARK(BM_CachedStateCommand);

void BM_FlushStatesNothingDirty(benchmark::State& state)
{
    ProcessorOnDevice rig;
    for (auto _ : state) rig.processor->FlushStates();
    if (!rig.device.calls.empty()) state.SkipWithError("the flush reached the device");
}
BENCHMARK(BM_FlushStatesNothingDirty);

}  // namespace
