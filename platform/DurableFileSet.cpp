/*
 * Replaces a group of files by using a small record as the switch between old and new. Before the
 * record is in place, a failure is undone by deleting temporaries; afterwards the only way is
 * forward, by renaming what is left. ReplaceFilesTogether runs the whole sequence, and
 * FinishReplacingFiles picks it up from whatever record and temporaries it finds on the disk. Both
 * work from names relative to the record's folder, so the record and its files have to stay
 * together.
 */
#include "platform/DurableFileSet.h"

#include "platform/DurableFile.h"
#include "platform/KeptFile.h"

#include <charconv>
#include <cstdint>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::string_view kFileSetRecordHeading = "qwv2 renames ";
constexpr size_t kFileSetMostNameBytes = 255;

bool FileSetSoundName(std::string_view name)
{
    if (name.empty() || name.size() > kFileSetMostNameBytes || name == "." || name == "..") return false;
    // The explicit length 4 keeps the NUL in the set; without it the literal would end after "/".
    return name.find_first_of(std::string_view("/\0\r\n", 4)) == std::string_view::npos;
}

// The folder part of a path, its last "/" kept ("" for a bare name).
std::string_view FileSetFolderOf(std::string_view path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1);
}

bool FileSetPathTaken(const std::string& path)
{
    // lstat does not follow links, so even a symbolic link that points nowhere counts as taken.
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

bool FileSetIsPlainFile(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void FileSetRemoveStaleTemporaries(const std::string& record, std::span<const std::string> files)
{
    RemoveStaleTemporary(record);
    for (const std::string& file : files) RemoveStaleTemporary(file);
}

}  // namespace

std::string RenameRecordText(std::span<const std::string> names)
{
    std::string text(kFileSetRecordHeading);
    text += std::to_string(names.size());
    text += '\n';
    for (const std::string& name : names) {
        text += name;
        text += '\n';
    }
    return text;
}

// Accepts only the exact form RenameRecordText produces, within the size and count limits. The
// names are gathered in a local list and handed over at the very end, so a refused text leaves the
// caller's list empty.
bool ParseRenameRecord(std::string_view text, std::vector<std::string>& names)
{
    names.clear();
    if (text.size() > kRenameRecordMostBytes || !text.starts_with(kFileSetRecordHeading) || !text.ends_with('\n'))
        return false;
    text.remove_prefix(kFileSetRecordHeading.size());
    // The heading ends in a space and the text in a line feed, so a line feed is still ahead here
    // and end is a real position. The same final line feed ends every name in the loop below.
    const size_t end = text.find('\n');
    const std::string_view count = text.substr(0, end);
    size_t listed = 0;
    const auto [stop, error] = std::from_chars(count.data(), count.data() + count.size(), listed);
    // from_chars stops at the first character that is no digit, so "2x" is caught by the stop test
    // and "02" by the leading zero.
    if (error != std::errc() || stop != count.data() + count.size() || count.starts_with('0') || listed == 0 ||
        listed > kRenameRecordMostNames)
        return false;
    text.remove_prefix(end + 1);
    std::vector<std::string> read;
    // The views point into the record's text, which outlives this set; remove_prefix moves only
    // the view.
    std::set<std::string_view> seen;
    while (!text.empty()) {
        const size_t line = text.find('\n');
        const std::string_view name = text.substr(0, line);
        // A name beyond the announced count is refused here, and a list that falls short is
        // refused after the loop.
        if (!FileSetSoundName(name) || !seen.insert(name).second || read.size() == listed) return false;
        read.emplace_back(name);
        text.remove_prefix(line + 1);
    }
    if (read.size() != listed) return false;
    names.swap(read);
    return true;
}

bool ReplaceFilesTogether(const std::string& record, std::span<const FileReplacement> files)
{
    const std::string_view folder = FileSetFolderOf(record);
    std::vector<std::string> names;
    for (const FileReplacement& file : files) {
        const std::string name = FileNameOf(file.path);
        // Folders are compared as text, so "save/a" and "./save/a" count as different folders. The
        // record itself cannot be one of the files it lists.
        if (FileSetFolderOf(file.path) != folder || !FileSetSoundName(name) || file.path == record) return false;
        names.push_back(name);
    }
    // The set drops repeats: a, b, a leaves 2 names against 3 and is refused. A record already
    // present belongs to an earlier replacement that has to be finished first.
    if (files.empty() || files.size() > kRenameRecordMostNames ||
        std::set<std::string>(names.begin(), names.end()).size() != names.size() || FileSetPathTaken(record))
        return false;
    // Every temporary whole and synced, and their names on the disk, before
    // the record says they are to be renamed.
    for (size_t i = 0; i < files.size(); ++i) {
        if (WriteTemporaryDurably(files[i].path, files[i].bytes.data(), files[i].bytes.size())) continue;
        // The failed write has removed its own temporary, so only the earlier ones are left to
        // delete.
        for (size_t made = 0; made < i; ++made) ::unlink(DurableTemporaryOf(files[made].path).c_str());
        return false;
    }
    SyncFolderOf(record);
    const std::string text = RenameRecordText(names);
    // This is the turning point: once the call succeeds, the temporaries must not be deleted any
    // more, because the record promises them.
    if (!ReplaceFileDurably(record.c_str(), text.data(), text.size())) {
        for (const FileReplacement& file : files) ::unlink(DurableTemporaryOf(file.path).c_str());
        return false;
    }
    // A failed rename returns with the record and the remaining temporaries still in place, as
    // FinishReplacingFiles needs both.
    for (const FileReplacement& file : files)
        if (!RenameTemporaryOver(file.path)) return false;
    ::unlink(record.c_str());
    SyncFolderOf(record);
    return true;
}

FinishResult FinishReplacingFiles(const std::string& record, std::span<const std::string> files)
{
    std::vector<uint8_t> bytes;
    const KeptRead read = ReadKeptFile(record, kRenameRecordMostBytes, bytes);
    if (read == KeptRead::kMissing) {
        FileSetRemoveStaleTemporaries(record, files);
        return {FinishedReplacement::kNone, {}};
    }
    std::vector<std::string> names;
    if (read == KeptRead::kFailed ||
        !ParseRenameRecord(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), names)) {
        // Without its list nothing tells which temporaries are whole: they
        // count as stale, and the files stay as they are.
        std::string kept = SetDamagedFileAside(record);
        // The record still holds its name, so the temporaries are kept as well and the caller is
        // told to leave the files alone.
        if (kept.empty()) return {FinishedReplacement::kLeftAlone, {}};
        FileSetRemoveStaleTemporaries(record, files);
        return {FinishedReplacement::kSetAside, std::move(kept)};
    }
    // A temporary that is gone was renamed before the stop.
    const std::string folder(FileSetFolderOf(record));
    // With a, b and c listed and a stop after the first rename, a's temporary is gone and only b
    // and c are renamed. Another stop in this loop can be finished the same way, because the
    // record is removed last.
    for (const std::string& name : names) {
        const std::string file = folder + name;
        if (FileSetIsPlainFile(DurableTemporaryOf(file)) && !RenameTemporaryOver(file))
            return {FinishedReplacement::kUnfinished, {}};
    }
    if (::unlink(record.c_str()) != 0) return {FinishedReplacement::kUnfinished, {}};
    SyncFolderOf(record);
    // Runs after the renames, so what it still finds are temporaries of files the record did not
    // list, or of the record itself.
    FileSetRemoveStaleTemporaries(record, files);
    return {FinishedReplacement::kCompleted, {}};
}

}  // namespace platform
