// Reading a content archive's directory through the read-ahead reader,
// small reads through the reader against a plain memory stream, and
// serialising the save-data store.
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxMemoryStream.h"
#include "engine/files/TxPCFileSystem.h"
#include "engine/files/archive/TxArchive.h"
#include "engine/files/archive/TxAsyncStreamReader.h"
#include "engine/files/savedata/TxBufferStream.h"
#include "engine/files/savedata/TxVirtualMount.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Appends the low `bytes` bytes of value, lowest first, whatever the host's byte order: 1000 in 4
// bytes becomes E8 03 00 00. Higher bytes are dropped, and bytes must not exceed 8, since a shift
// by 64 or more is undefined for a uint64_t.
void PutLe(std::string& out, uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A content folder holding an archive of `count` entries of 64 bytes each.
struct ArchiveFolder {
    // Builds the whole archive in memory, writes it out in one go, then mounts its folder as the
    // content mount. The file system is a single shared instance that the destructor takes down,
    // so only one ArchiveFolder should be alive at a time.
    explicit ArchiveFolder(int count)
    {
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/rkbench.XXXXXX";
        folder = mkdtemp(pattern);
        std::string bytes;
        PutLe(bytes, static_cast<uint32_t>(count), 4);
        for (int i = 0; i < count; ++i) {
            std::string name = "Assets/sprites/sprite_" + std::to_string(i) + ".png";
            PutLe(bytes, name.size(), 4);
            bytes += name;
            PutLe(bytes, 64, 8);
            // Offsets count from the start of the data block that follows the directory, not from
            // the start of the file: entry 0 has 0, entry 3 has 192.
            PutLe(bytes, static_cast<uint64_t>(i) * 64, 8);
        }
        bytes.append(static_cast<size_t>(count) * 64, 'd');
        FILE* file = std::fopen((folder + "/bench_data_desktop.wad").c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        TxFileSystem::SetRootPath(kTxMountContent, TxString(folder.c_str()), true);
        TxFileSystem::Create<TxPCFileSystem>();
        TxFileSystem::Instance()->CreateMount(kTxMountContent);
    }
    ~ArchiveFolder()
    {
        TxFileSystem::Destroy();
        std::string command = "rm -rf '" + folder + "'";
        (void)std::system(command.c_str());
    }
    std::string folder;
};

void BM_ReadArchiveDirectory(benchmark::State& state)
{
    ArchiveFolder folder(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The constructor and the release at the end of the pass are both timed, so each iteration
        // starts again without a parsed directory.
        TxPointer<TxMount> archive(new TxArchive(TxString("content:bench_data_desktop.wad"), TxString("archive")));
        benchmark::DoNotOptimize(archive.Get());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadArchiveDirectory)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_OpenAndReadEntry(benchmark::State& state)
{
    // Declared before the archive so that it is destroyed after it: the archive is released while
    // the file system and the folder still exist.
    ArchiveFolder folder(1000);
    TxPointer<TxMount> archive(new TxArchive(TxString("content:bench_data_desktop.wad"), TxString("archive")));
    char buffer[64];
    int i = 0;
    for (auto _ : state) {
        TxPointer<TxFile> file;
        // The index wraps at 1000 to match the entry count above, so each name asked for was
        // written to the archive. Building the name is part of the measured time.
        archive->OpenFile(
            file, TxString(("archive:Assets/sprites/sprite_" + std::to_string(i++ % 1000) + ".png").c_str()), 1);
        benchmark::DoNotOptimize(file->Read(buffer, sizeof buffer));
    }
}
BENCHMARK(BM_OpenAndReadEntry)->Unit(benchmark::kMicrosecond);

// 4-byte reads of a 4 MiB source: through the read-ahead ring, and straight
// from a memory stream for comparison.
void BM_SmallReads(benchmark::State& state)
{
    std::vector<uint8_t> source(4 << 20, 7);
    bool readAhead = state.range(0) != 0;
    for (auto _ : state) {
        TxPointer<TxStream> memory(new TxMemoryStream(source.data(), source.size(), false));
        // With argument 0 both pointers share the plain memory stream. The streams are made anew
        // in each pass because the read loop runs them to their end.
        TxPointer<TxStream> stream =
            readAhead ? TxPointer<TxStream>(new TxAsyncStreamReader(memory, 4, 65536, 0, 0)) : memory;
        uint32_t value;
        // 64 bits are needed: 1048576 reads of 0x07070707 add up to far more than 32 bits hold.
        uint64_t total = 0;
        while (stream->Read(&value, 4) == 4) total += value;
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(source.size()));
}
BENCHMARK(BM_SmallReads)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The store is filled once, outside the timing, with range(0) files of range(1) bytes: 20480 bytes
// of contents for the first pair of arguments, 3276800 for the second.
void BM_SerializeStore(benchmark::State& state)
{
    TxPointer<TxVirtualMount> mount(new TxVirtualMount(TxString("savedata"), TxPointer<TxUser>()));
    std::string contents(static_cast<size_t>(state.range(1)), 's');
    for (int i = 0; i < state.range(0); ++i) {
        TxPointer<TxFile> file;
        mount->OpenFile(file, TxString(("savedata:file" + std::to_string(i)).c_str()), 2);
        file->Write(contents.data(), static_cast<uint32_t>(contents.size()));
    }
    for (auto _ : state) {
        // A new buffer for each pass keeps the output from piling up behind that of the pass
        // before.
        TxPointer<TxBuffer> buffer(new TxBuffer());
        mount->Serialize(TxPointer<TxStream>(new TxBufferStream(buffer)));
        benchmark::DoNotOptimize(buffer->Data());
    }
}
BENCHMARK(BM_SerializeStore)->Args({20, 1024})->Args({200, 16384})->Unit(benchmark::kMicrosecond);

}  // namespace
