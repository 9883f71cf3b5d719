// Replacing a whole file so that a crash or a full disk never leaves a
// truncated file as the only copy: the new contents go to a temporary file
// in the same folder, are flushed to the disk, and only then renamed over
// the old file.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

// Writes size bytes to path + ".tmp", syncs and closes it, then renames it
// over path (and syncs the folder). Any failure (open, a short write, sync,
// close, rename) removes the temporary file, leaves path as it was and
// returns false.
bool ReplaceFileDurably(const char* path, const void* data, size_t size);

// The temporary file ReplaceFileDurably writes for path.
std::string DurableTemporaryOf(const std::string& path);

// The two halves of ReplaceFileDurably, for a caller that replaces several
// files as one (platform/DurableFileSet.h). The first writes the bytes to
// the temporary of path, synced and closed (false, with the temporary
// removed, on any failure); the second renames that temporary over path
// and syncs the folder (false, the temporary left, when the rename fails).
bool WriteTemporaryDurably(const std::string& path, const void* data, size_t size);
bool RenameTemporaryOver(const std::string& path);

// Syncs the folder that holds path, so that the names made, renamed or
// removed in it are on the disk.
void SyncFolderOf(const std::string& path);

// Removes the temporary file a replacement of path left when the process
// was stopped inside it. Only called once path itself has been read whole:
// while path is damaged or missing the temporary may be the one whole copy.
void RemoveStaleTemporary(const std::string& path);

// The points of a replacement at which a process can be stopped, in order.
enum class ReplaceStep {
    kTemporaryOpened,  // the temporary exists, empty
    kHalfWritten,      // half of the bytes are in the temporary
    kSynced,           // the temporary holds every byte, synced
    kRenamed,          // the temporary has replaced the file
};
// Called at each step with the path being replaced; none by default. Lets a
// test stop a process inside a replacement at a chosen step.
using ReplaceStepHook = void (*)(const char* path, ReplaceStep step);
void SetReplaceStepHook(ReplaceStepHook hook);

}  // namespace platform
