/*
 * Puts a failed load into words on the error report. The configuration entry point looks at the
 * mounted archive and passes on to either the archive message or the table message, and both run
 * the archive's path through the disk path conversion. Event table problems are reported
 * separately. Nothing here changes a mount or tells the loader to stop.
 */
#include "runekiln/lib/app/LoadFailureReport.h"

#include "engine/core/TxPath.h"
#include "engine/files/TxDiskPath.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCStorageMount.h"
#include "engine/files/archive/TxArchive.h"
#include "platform/ErrorReport.h"

namespace gml {

TxString content_disk_path(const TxString& path)
{
    TxFileSystem* files = TxFileSystem::Instance();
    TxPointer<TxMount> mount = files ? files->GetMount(TxStringView("content")) : TxPointer<TxMount>();
    auto* folder = dynamic_cast<TxPCStorageMount*>(mount.Get());
    TxString disk;
    if (folder == nullptr || !TxResolveDiskPath(TxStringView(folder->GetRoot()), path, disk)) return path;
    // A leading "./" would end up in the middle of the joined path, so "./data/a" is cut to
    // "data/a" before the working directory is put in front.
    if (disk.Length() >= 2 && disk.CStr()[0] == '.' && disk.CStr()[1] == '/')
        disk = TxString(disk.CStr() + 2, disk.Length() - 2);
    if (disk.Length() > 0 && disk.CStr()[0] == '/') return disk;
    TxString workingDirectory = TxWorkingDirectory();
    return workingDirectory.IsEmpty() ? disk : TxPath::Combine(workingDirectory, disk);
}

void report_archive_failure(const TxString& archivePath)
{
    TxFileSystem* files = TxFileSystem::Instance();
    const bool present = files != nullptr && files->FileExists(archivePath);
    // The converted path is a temporary that lives until this whole statement ends, so its CStr()
    // stays valid during the call.
    platform::ReportError("cannot load the game: the content archive \"%s\" %s", content_disk_path(archivePath).CStr(),
                          present ? "cannot be read or is damaged" : "is missing");
}

void report_config_table_failure(const TxString& archivePath, const TxString& table)
{
    platform::ReportError(
        "cannot load the game: the configuration table \"%s\" in the content archive \"%s\" is "
        "missing or damaged",
        table.CStr(), content_disk_path(archivePath).CStr());
}

void report_config_failure(const TxString& archivePath, const TxString& table)
{
    TxFileSystem* files = TxFileSystem::Instance();
    TxPointer<TxMount> mount = files ? files->GetMount(TxStringView("archive")) : TxPointer<TxMount>();
    auto* archive = dynamic_cast<TxArchive*>(mount.Get());
    // The cast also gives null for a missing mount or one of another kind; a readable archive
    // leaves only the table to blame.
    if (archive == nullptr || !archive->IsReadable()) {
        report_archive_failure(archivePath);
        return;
    }
    report_config_table_failure(archivePath, table);
}

}  // namespace gml

namespace gml {

void report_event_table_problems(std::span<const EventTableProblem> problems, ObjectNamer objectName)
{
    for (const EventTableProblem& problem : problems)
        platform::ReportError("cannot load the game: the event tables: %s",
                              event_table_problem_text(problem, objectName).c_str());
}

}  // namespace gml
