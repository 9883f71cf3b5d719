// The content archive read through the file system, as the game mounts it:
// the input is written as a ".wad" file of the content folder (a temporary
// folder) and opened as an archive mount; the archive must agree with an
// independent reading of its directory and every entry must read its own
// bytes (ArchiveCheck.h).
#include "ArchiveCheck.h"
#include "FuzzSupport.h"
#include "engine/files/FileTestSupport.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCFileSystem.h"
#include "engine/files/archive/TxArchive.h"

#include <cstdint>
#include <string>

namespace {

struct ContentFolder {
    ContentFolder()
    {
        TxFileSystem::SetRootPath(kTxMountContent, TxString(folder.Path()), true);
        TxFileSystem::Create<TxPCFileSystem>();
        TxFileSystem::Instance()->CreateMount(kTxMountContent);
    }
    filetest::TempFolder folder;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static ContentFolder content;
    filetest::WriteFile(content.folder / "f.wad", std::string(reinterpret_cast<const char*>(data), size));
    TxPointer<TxMount> mount = TxFileSystem::Instance()->CreateFileMount(TxString("archive"), kTxFileMountArchive,
                                                                         TxStringView("content:f.wad"));
    TxPointer<TxArchive> archive = TxPointer<TxArchive>::FromObject(static_cast<TxArchive*>(mount.Get()));
    fuzzsupport::CheckArchive(archive, data, size);
    return 0;
}
