/*
 * Wraps a C library file as a mount file whose ready and failed flags tell how the open went. The
 * constructor opens the file and sets one of the two flags; after that each call takes the shared
 * lock and checks the handle, so calls on a failed or closed stream do nothing and return zero
 * where they return a value. Closing clears the handle and the ready flag together under that
 * lock.
 */
#include "engine/files/TxPCStorageStream.h"

#include "engine/files/TxFileSystem.h"
#include "engine/files/TxMount.h"

#include <sys/stat.h>

namespace {

const char* StdioMode(int32_t mode)
{
    bool read = (mode & kTxFileRead) != 0;
    bool write = (mode & kTxFileWrite) != 0;
    // Both write modes create a missing file and empty an existing one, also when reading is asked
    // for too. A mode with neither bit gives null, which makes the open fail.
    if (read && write) return "w+b";
    if (read) return "rb";
    if (write) return "wb";
    return nullptr;
}

}  // namespace

TxPCStorageStream::TxPCStorageStream(const TxPointer<TxMount>& mount, const TxString& diskPath, int32_t mode, bool open)
    : TxFile(mount, diskPath, mode)
{
    const char* stdioMode = open ? StdioMode(mode) : nullptr;
    FILE* file = stdioMode != nullptr ? std::fopen(diskPath.CStr(), stdioMode) : nullptr;
    if (file != nullptr) {
        // The C library opens directories for reading; a directory is not a
        // file of the mount.
        struct stat info;
        // The check runs on the open handle, so it describes the very file that was opened.
        if (fstat(fileno(file), &info) != 0 || S_ISDIR(info.st_mode)) {
            std::fclose(file);
            file = nullptr;
        }
    }
    {
        platform::ScopedLock hold(*lock_);
        // The handle is stored before the ready flag is set, so a thread that sees the flag finds
        // the file in place.
        file_ = file;
    }
    if (file != nullptr) SetReady(1);
    else SetFailed(1);
}

TxPCStorageStream::~TxPCStorageStream() { CloseFile(); }

bool TxPCStorageStream::IsOpen() const
{
    platform::ScopedLock hold(*lock_);
    return file_ != nullptr;
}

uint32_t TxPCStorageStream::Read(void* destination, uint32_t count)
{
    platform::ScopedLock hold(*lock_);
    if (file_ == nullptr || count == 0) return 0;
    // A short count means the end of the file or a read error; the two are not told apart.
    return static_cast<uint32_t>(std::fread(destination, 1, count, file_));
}

uint32_t TxPCStorageStream::Write(const void* source, uint32_t count)
{
    platform::ScopedLock hold(*lock_);
    if (file_ == nullptr) return 0;
    TxFileSystem* fileSystem = TxFileSystem::Instance();
    // Begin and end are posted as a pair around the write, even for a count of zero or a short
    // write. A closed stream posts neither.
    if (fileSystem != nullptr) fileSystem->PostWriteBegin(mount_);
    uint32_t written = count != 0 ? static_cast<uint32_t>(std::fwrite(source, 1, count, file_)) : 0;
    if (fileSystem != nullptr) fileSystem->PostWriteEnd(mount_);
    return written;
}

uint64_t TxPCStorageStream::GetSize()
{
    platform::ScopedLock hold(*lock_);
    if (file_ == nullptr) return 0;
    // The size is found by seeking to the end and back. At position 100 of a 4096-byte file this
    // returns 4096 and leaves the position at 100.
    off_t here = ftello(file_);
    if (here < 0 || fseeko(file_, 0, SEEK_END) != 0) return 0;
    off_t end = ftello(file_);
    fseeko(file_, here, SEEK_SET);
    return end < 0 ? 0 : static_cast<uint64_t>(end);
}

void TxPCStorageStream::Seek(uint64_t position)
{
    platform::ScopedLock hold(*lock_);
    if (file_ == nullptr) return;
    // Positions are 64-bit end to end, so files past 2 GiB seek correctly.
    if (position > static_cast<uint64_t>(INT64_MAX)) return;
    // Larger positions were turned away above because they would become negative in the signed
    // offset.
    fseeko(file_, static_cast<off_t>(position), SEEK_SET);
}

uint64_t TxPCStorageStream::Tell()
{
    platform::ScopedLock hold(*lock_);
    if (file_ == nullptr) return 0;
    off_t here = ftello(file_);
    return here < 0 ? 0 : static_cast<uint64_t>(here);
}

void TxPCStorageStream::Flush()
{
    platform::ScopedLock hold(*lock_);
    if (file_ == nullptr) return;
    // The busy flag is raised only while the C library's buffer is handed to the system.
    SetBusy(1);
    std::fflush(file_);
    SetBusy(0);
}

void TxPCStorageStream::Close() { CloseFile(); }

void TxPCStorageStream::CloseFile()
{
    platform::ScopedLock hold(*lock_);
    // Makes closing repeatable: the destructor comes through here again after an explicit Close.
    if (file_ == nullptr) return;
    std::fclose(file_);
    file_ = nullptr;
    SetReady(0);
}
