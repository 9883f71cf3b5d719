#include "runekiln/lib/app/ContentArchiveCheck.h"

#include "engine/core/TxStringView.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxFile.h"
#include "engine/files/TxPCFileSystem.h"
#include "engine/files/archive/TxArchive.h"
#include "runekiln/lib/app/ConfigTable.h"
#include "runekiln/lib/app/LoadFailureReport.h"
#include "runekiln/lib/resources/BinaryFileReader.h"

namespace gml {

TxString content_archive_path(const TxString& applicationName)
{
    return TxString("content:") + applicationName.CStr() + "_data_desktop.wad";
}

TxString config_table_path(const TxString& applicationName)
{
    return TxString("GL/") + applicationName.CStr() + "_config.bin";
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
    auto* archive = dynamic_cast<TxArchive*>(mount.Get());
    if (archive == nullptr || !archive->IsReadable()) {
        report_archive_failure(path);
        return false;
    }
    // An archive whose directory reads (an empty file is an archive without
    // entries) may still lack the table that the loader reads first, whose
    // failure would only show behind an open window.
    const TxString table = config_table_path(applicationName);
    TxPointer<TxFile> file;
    archive->OpenFile(file, table, kTxFileRead);
    BinaryFileReader reader;
    reader.OpenStream(TxPointer<TxStream>(file));
    RuntimeConfig config;
    if (ReadConfigFrom(reader, config)) return true;
    report_config_table_failure(path, table);
    return false;
}

}  // namespace gml
