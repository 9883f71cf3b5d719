// Replacing a whole file so that a crash or a full disk never leaves a
// truncated file as the only copy: the new contents go to a temporary file
// in the same folder, are flushed to the disk, and only then renamed over
// the old file.
#pragma once

#include <cstddef>

namespace platform {

// Writes size bytes to path + ".tmp", syncs and closes it, then renames it
// over path (and syncs the folder). Any failure (open, a short write, sync,
// close, rename) removes the temporary file, leaves path as it was and
// returns false.
bool ReplaceFileDurably(const char* path, const void* data, size_t size);

}  // namespace platform
