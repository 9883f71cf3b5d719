// Thread pool: the round trip of one job (queue, run on a worker, wait for
// it) and the throughput of batches of small jobs.
#include "engine/threads/TxThreadPool.h"

#include <benchmark/benchmark.h>

#include <atomic>

namespace {

// Workers may add to this at the same time, so it is atomic; relaxed order is enough, since no
// other data is published through it.
std::atomic<int64_t> g_runs{0};

class TinyJob : public TxThreadPoolJob {
public:
    bool Run() override
    {
        g_runs.fetch_add(1, std::memory_order_relaxed);
        return true;
    }
};

void BM_JobRoundTrip(benchmark::State& state)
{
    TxThreadPool pool;
    pool.Start(512, 1, false, -1, TxString("TxRenderContext"));
    for (auto _ : state) {
        // One job is in flight at a time: the wait comes before the next job is queued, so this
        // measures latency and not throughput.
        pool.QueueJob(new TinyJob);
        pool.WaitForAll();
    }
    state.SetItemsProcessed(state.iterations());
}
// Wall time, since the CPU time of the benchmark's own thread would leave out the worker's share
// and the waiting.
BENCHMARK(BM_JobRoundTrip)->UseRealTime();

void BM_KeptJobRoundTrip(benchmark::State& state)
{
    TxThreadPool pool;
    pool.Start(512, 1, false, -1, TxString("TxRenderContext"));
    for (auto _ : state) {
        auto* job = new TinyJob;
        // Set before queueing, as a worker may take the job as soon as it is queued.
        job->SetKeepWhenDone(true);
        pool.QueueJob(job);
        pool.WaitForAll();
        pool.ProcessCompletedJobs();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KeptJobRoundTrip)->UseRealTime();

void BM_JobBatch(benchmark::State& state)
{
    const int threads = static_cast<int>(state.range(0));
    const bool helping = state.range(1) != 0;
    constexpr int kBatch = 1000;
    TxThreadPool pool;
    pool.Start(4096, threads, helping, -1, TxString("TxWorkerPool"));
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) pool.QueueJob(new TinyJob);
        pool.WaitForAll();
    }
    // Counts jobs, not batches: 10 iterations make 10000 items.
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_JobBatch)->Args({1, 0})->Args({4, 0})->Args({4, 1})->UseRealTime();

}  // namespace
