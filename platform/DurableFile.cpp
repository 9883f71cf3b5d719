/*
 * Replaces one file by way of a temporary beside it: write, fsync, close, rename, then fsync of
 * the folder. The order carries the guarantee, since a rename before the fsync could put a name on
 * the disk ahead of its bytes. ReplaceFileDurably runs both halves and cleans up after a failed
 * rename, while a caller of the halves has to do that itself. A process-wide hook is told of each
 * step reached.
 */
#include "platform/DurableFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::atomic<ReplaceStepHook> g_stepHook{nullptr};

void Step(const char* path, ReplaceStep step)
{
    if (ReplaceStepHook hook = g_stepHook.load(std::memory_order_relaxed)) hook(path, step);
}

bool WriteAll(int fd, const char* data, size_t size)
{
    // write may take fewer bytes than asked, so the loop goes on with the rest. An interrupted
    // call is retried, and a result of 0 counts as failure so that the loop cannot spin.
    while (size != 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (written == 0) return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

std::string DurableTemporaryOf(const std::string& path) { return path + ".tmp"; }

// A folder that cannot be synced does not undo a replacement that already
// happened.
void SyncFolderOf(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    // "save/a.bin" gives "save", "/a.bin" gives "/" and a bare "a.bin" gives ".".
    std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void SetReplaceStepHook(ReplaceStepHook hook) { g_stepHook.store(hook, std::memory_order_relaxed); }

bool WriteTemporaryDurably(const std::string& path, const void* data, size_t size)
{
    if (path.empty() || (data == nullptr && size != 0)) return false;
    const std::string temporary = DurableTemporaryOf(path);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    Step(path.c_str(), ReplaceStep::kTemporaryOpened);
    const char* bytes = static_cast<const char*>(data);
    // Two writes give the hook a point with a partly filled temporary: 5 bytes go as 2 and then 3.
    const size_t half = size / 2;
    bool ok = WriteAll(fd, bytes, half);
    if (ok) Step(path.c_str(), ReplaceStep::kHalfWritten);
    ok = ok && WriteAll(fd, bytes + half, size - half);
    ok = ok && ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even when a write or the fsync failed.
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    Step(path.c_str(), ReplaceStep::kSynced);
    return true;
}

bool RenameTemporaryOver(const std::string& path)
{
    if (::rename(DurableTemporaryOf(path).c_str(), path.c_str()) != 0) return false;
    SyncFolderOf(path);
    Step(path.c_str(), ReplaceStep::kRenamed);
    return true;
}

bool ReplaceFileDurably(const char* path, const void* data, size_t size)
{
    if (path == nullptr || path[0] == '\0') return false;
    const std::string target(path);
    if (!WriteTemporaryDurably(target, data, size)) return false;
    if (RenameTemporaryOver(target)) return true;
    ::unlink(DurableTemporaryOf(target).c_str());
    return false;
}

void RemoveStaleTemporary(const std::string& path)
{
    const std::string temporary = DurableTemporaryOf(path);
    struct stat info;
    // Only a plain file of ours: anything else at that name is left alone.
    if (::lstat(temporary.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(temporary.c_str());
}

}  // namespace platform
