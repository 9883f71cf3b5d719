#include "platform/KeptFile.h"

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <stdio.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The notices told and not yet taken.
std::mutex g_noticeLock;
std::vector<DamageNotice> g_notices;

bool NameTaken(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

}  // namespace

KeptRead ReadKeptFile(const std::string& path, size_t maxSize, std::vector<uint8_t>& bytes)
{
    bytes.clear();
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) {
        // Nothing there, or a path through something that is not a folder.
        // A dangling link or a folder that cannot be searched is something
        // there that does not read, not a missing file.
        if (errno == ENOTDIR) return KeptRead::kMissing;
        return errno == ENOENT && ::lstat(path.c_str(), &info) != 0 ? KeptRead::kMissing : KeptRead::kFailed;
    }
    if (!S_ISREG(info.st_mode) || static_cast<uint64_t>(info.st_size) > maxSize) return KeptRead::kFailed;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return KeptRead::kFailed;
    // The size only sizes the first block: the file is read to its end,
    // however long the disk says it is.
    bytes.reserve(static_cast<size_t>(info.st_size));
    uint8_t chunk[1 << 16];
    bool ok = true;
    for (;;) {
        ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        if (got == 0) break;
        if (bytes.size() + static_cast<size_t>(got) > maxSize) {
            ok = false;
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    ::close(fd);
    if (!ok) {
        bytes.clear();
        bytes.shrink_to_fit();
        return KeptRead::kFailed;
    }
    return KeptRead::kRead;
}

std::string DamagedCopyPath(const std::string& path, int copy)
{
    std::string aside = path;
    aside += ".damaged";
    if (copy > 1) {
        aside += '.';
        aside += std::to_string(copy);
    }
    return aside;
}

std::string SetDamagedFileAside(const std::string& path)
{
    for (int copy = 1; copy <= kMostDamagedCopies; ++copy) {
        const std::string aside = DamagedCopyPath(path, copy);
        if (NameTaken(aside)) continue;
        // Never over a copy that appeared meanwhile; a file system without
        // that guard takes the plain rename of the name just found free.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) return std::string();
        return ::rename(path.c_str(), aside.c_str()) == 0 ? aside : std::string();
    }
    return std::string();
}

std::string FileNameOf(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    if (slash != std::string::npos) return path.substr(slash + 1);
    // An engine path with no folder: the name after its mount.
    size_t colon = path.find(':');
    return colon == std::string::npos ? path : path.substr(colon + 1);
}

void ReportDamagedFile(const char* kind, const char* name, const char* outcome, const std::string& keptAs,
                       bool leftAlone)
{
    if (!keptAs.empty()) {
        std::fprintf(stderr, "qwv2: the %s \"%s\" is damaged: %s; its bytes are kept in \"%s\"\n", kind, name, outcome,
                     FileNameOf(keptAs).c_str());
    } else if (leftAlone) {
        std::fprintf(stderr, "qwv2: the %s \"%s\" is damaged: %s\n", kind, name, outcome);
    } else {
        std::fprintf(stderr,
                     "qwv2: the %s \"%s\" is damaged: it cannot be set aside, so it is left as it is and nothing is "
                     "written over it\n",
                     kind, name);
    }
    std::fflush(stderr);
}

void TellPlayerOfDamage(const DamageNotice& notice)
{
    std::lock_guard<std::mutex> hold(g_noticeLock);
    g_notices.push_back(notice);
}

std::vector<DamageNotice> TakeDamageNotices()
{
    std::lock_guard<std::mutex> hold(g_noticeLock);
    std::vector<DamageNotice> taken;
    taken.swap(g_notices);
    return taken;
}

}  // namespace platform
