#include "runekiln/lib/app/ContentArchiveCheck.h"

#include "engine/core/TxStringView.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCFileSystem.h"
#include "engine/files/archive/TxArchive.h"
#include "runekiln/lib/app/LoadFailureReport.h"

namespace gml {

TxString content_archive_path(const TxString& applicationName)
{
    return TxString("content:") + applicationName.CStr() + "_data_desktop.wad";
}

void use_working_directory_as_content()
{
    TxString root("./");
    root.NormalizeSlashes();
    TxFileSystem::SetRootPath(kTxMountContent, root, true);
}

bool content_archive_readable(const TxString& applicationName)
{
    use_working_directory_as_content();
    if (TxFileSystem::Instance() == nullptr) TxFileSystem::Create<TxPCFileSystem>();
    TxFileSystem* files = TxFileSystem::Instance();
    if (!files->GetMount(TxStringView("content"))) files->CreateMount(kTxMountContent);
    const TxString path = content_archive_path(applicationName);
    // A mount of its own, not registered: the loader mounts the archive again.
    TxPointer<TxMount> mount = files->CreateFileMount(TxString("archive"), kTxFileMountArchive, path);
    const auto* archive = dynamic_cast<const TxArchive*>(mount.Get());
    if (archive != nullptr && archive->IsReadable()) return true;
    report_archive_failure(path);
    return false;
}

}  // namespace gml
