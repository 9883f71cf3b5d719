// Service command queue: the cost of a push and its execution on one thread,
// and the throughput of producers pushing to a consumer on another thread.
#include "engine/threads/ServiceCommandQueue.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace {

// One command object pushed again and again; its Release keeps it, so the
// figures measure the queue rather than the heap.
class CountingCommand final : public TxServiceCommandBase {
public:
    CountingCommand() = default;
    bool Execute() override
    {
        executed.fetch_add(1, std::memory_order_relaxed);
        return true;
    }
    void Release() override {}
    std::atomic<int64_t> executed{0};
};

void BM_PushAndExecuteOneThread(benchmark::State& state)
{
    ServiceCommandQueue queue(TxString("bench"), 8192);
    CountingCommand command;
    for (auto _ : state) {
        queue.Push(&command);
        queue.ExecuteNext(0);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PushAndExecuteOneThread);

void BM_DrainBatch(benchmark::State& state)
{
    const int batch = static_cast<int>(state.range(0));
    ServiceCommandQueue queue(TxString("bench"), 8192);
    CountingCommand command;
    for (auto _ : state) {
        for (int i = 0; i < batch; ++i) queue.Push(&command);
        queue.Drain(0);
    }
    state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(BM_DrainBatch)->Arg(64)->Arg(1024)->Arg(8000);

// The graphics command list's shape: producers push, one consumer thread
// executes with ExecuteNext(-1). The queue and its consumer live for the
// whole program.
struct CrossThread {
    CrossThread() : queue(new ServiceCommandQueue(TxString("bench"), 8192))
    {
        std::thread([q = queue] {
            while (q->ExecuteNext(-1)) {}
        }).detach();
    }
    ServiceCommandQueue* queue;
    CountingCommand command;
};

CrossThread& Shared()
{
    static CrossThread* shared = new CrossThread;
    return *shared;
}

void BM_PushToConsumerThread(benchmark::State& state)
{
    CrossThread& shared = Shared();
    for (auto _ : state) shared.queue->Push(&shared.command);
    if (state.thread_index() == 0) shared.queue->WaitUntilDrained();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PushToConsumerThread)->Threads(1)->Threads(2)->Threads(4)->UseRealTime();

}  // namespace
