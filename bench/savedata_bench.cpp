// The save-data store at the sizes a crafted or fragmented savedata.vfs can
// reach: serialising a store of 20,000 small records (the save the game
// makes on its thread, under the mount's lock; the goal is at most 5 ms on
// one core), loading such a store, and writing one file a few bytes at a
// time through its stream, which must stay linear in the file's size.
#include "engine/files/savedata/TxBuffer.h"
#include "engine/files/savedata/TxBufferStream.h"
#include "engine/files/savedata/TxVirtualMount.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

TxPointer<TxVirtualMount> StoreOf(int64_t records)
{
    TxPointer<TxVirtualMount> mount(new TxVirtualMount(TxString("savedata"), TxPointer<TxUser>()));
    for (int64_t i = 0; i < records; ++i) {
        char name[48];  // room for the prefix and any 64-bit number
        std::snprintf(name, sizeof name, "savedata:slot/r%06lld", static_cast<long long>(i));
        TxPointer<TxFile> file;
        mount->OpenFile(file, TxString(name), 2);
        const uint32_t value = static_cast<uint32_t>(i);
        file->Write(&value, sizeof value);
        file->Write(name, 12);
    }
    return mount;
}

TxPointer<TxBuffer> Serialised(TxVirtualMount& mount)
{
    TxPointer<TxBuffer> buffer(new TxBuffer());
    mount.Serialize(TxPointer<TxStream>(new TxBufferStream(buffer)));
    return buffer;
}

void BM_SerialiseSmallRecords(benchmark::State& state)
{
    TxPointer<TxVirtualMount> mount = StoreOf(state.range(0));
    int64_t bytes = 0;
    for (auto _ : state) {
        TxPointer<TxBuffer> buffer = Serialised(*mount);
        bytes = buffer->Size();
        benchmark::DoNotOptimize(buffer->Data());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["records"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_SerialiseSmallRecords)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_LoadSmallRecords(benchmark::State& state)
{
    TxPointer<TxVirtualMount> source = StoreOf(state.range(0));
    TxPointer<TxBuffer> image = Serialised(*source);
    TxPointer<TxVirtualMount> mount(new TxVirtualMount(TxString("savedata"), TxPointer<TxUser>()));
    for (auto _ : state) mount->Deserialize(TxPointer<TxStream>(new TxBufferStream(image)));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(image->Size()));
}
BENCHMARK(BM_LoadSmallRecords)->Arg(20000)->Unit(benchmark::kMillisecond);

// One file of the store written in pieces of the given size.
void BM_WriteFileInPieces(benchmark::State& state)
{
    const uint32_t total = 1u << 20;
    const std::string piece(static_cast<size_t>(state.range(0)), 'p');
    TxPointer<TxVirtualMount> mount(new TxVirtualMount(TxString("savedata"), TxPointer<TxUser>()));
    for (auto _ : state) {
        TxPointer<TxFile> file;
        mount->OpenFile(file, TxString("savedata:large"), 2);
        for (uint32_t written = 0; written < total; written += static_cast<uint32_t>(piece.size()))
            file->Write(piece.data(), static_cast<uint32_t>(piece.size()));
        file->Close();
    }
    state.SetBytesProcessed(state.iterations() * total);
}
BENCHMARK(BM_WriteFileInPieces)->Arg(4)->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace
