// The content archive read from memory: the input is a file of an in-memory
// mount ("mem:f.wad") and the archive reads its directory and its entries
// through that mount's streams. The archive must agree with an independent
// reading of its directory and every entry must read its own bytes
// (ArchiveCheck.h).
#include "ArchiveCheck.h"
#include "FuzzSupport.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCFileSystem.h"
#include "engine/files/archive/TxArchive.h"
#include "engine/files/savedata/TxVirtualMount.h"

#include <cstdint>

namespace {

struct MemoryMount {
    MemoryMount()
    {
        TxFileSystem::Create<TxPCFileSystem>();
        mount = TxPointer<TxMount>(new TxVirtualMount(TxString("mem"), TxPointer<TxUser>()));
        TxFileSystem::Instance()->RegisterMount(mount);
    }
    TxPointer<TxMount> mount;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static MemoryMount memory;
    {
        TxPointer<TxFile> file = TxFile::Open(TxString("mem:f.wad"), kTxFileWrite, true);
        FUZZ_CHECK(file && file->WaitUntilReady());
        if (size != 0) FUZZ_CHECK(file->Write(data, static_cast<uint32_t>(size)) == size);
        file->Close();
    }
    TxPointer<TxMount> mount =
        TxFileSystem::Instance()->CreateFileMount(TxString("archive"), kTxFileMountArchive, TxStringView("mem:f.wad"));
    TxPointer<TxArchive> archive = TxPointer<TxArchive>::FromObject(static_cast<TxArchive*>(mount.Get()));
    fuzzsupport::CheckArchive(archive, data, size);
    return 0;
}
