// Cost of shared handles and of the control-block pool, on one thread and
// with several threads working on the same object or the same pool.
#include "engine/core/TxControlBlockPool.h"
#include "engine/core/TxPointer.h"
#include "engine/core/TxReference.h"

#include <benchmark/benchmark.h>

namespace {

class Shared : public TxReferencedObject {
public:
    int value = 1;
};

// One object shared by every benchmark thread, so the threaded runs contend
// on the same counts.
TxPointer<Shared>& SharedRoot()
{
    static TxPointer<Shared> root(new Shared());
    return root;
}

void BM_PointerCopyRelease(benchmark::State& state)
{
    const TxPointer<Shared>& root = SharedRoot();
    for (auto _ : state) {
        TxPointer<Shared> copy(root);
        benchmark::DoNotOptimize(copy.Get());
    }
}
BENCHMARK(BM_PointerCopyRelease)->ThreadRange(1, 8)->UseRealTime();

void BM_ReferenceLockRelease(benchmark::State& state)
{
    static TxReference<Shared> reference(SharedRoot());
    for (auto _ : state) {
        TxPointer<Shared> locked = reference.Lock();
        benchmark::DoNotOptimize(locked.Get());
    }
}
BENCHMARK(BM_ReferenceLockRelease)->ThreadRange(1, 8)->UseRealTime();

// A whole handle life: the first handle takes a control block from the pool,
// the last one deletes the object and returns the block.
void BM_PointerCreateDestroy(benchmark::State& state)
{
    for (auto _ : state) {
        TxPointer<Shared> pointer(new Shared());
        TxPointer<Shared> copy(pointer);
        benchmark::DoNotOptimize(copy.Get());
    }
}
BENCHMARK(BM_PointerCreateDestroy)->ThreadRange(1, 8)->UseRealTime();

void BM_ControlBlockAllocateFree(benchmark::State& state)
{
    TxControlBlockPool& pool = TxControlBlockPool::Global();
    for (auto _ : state) {
        void* block = pool.Allocate();
        benchmark::DoNotOptimize(block);
        pool.Free(block);
    }
}
BENCHMARK(BM_ControlBlockAllocateFree)->ThreadRange(1, 8)->UseRealTime();

}  // namespace
