// Replacing several files of one folder as one, so that a stop anywhere (a
// kill, a crash, a full disk) leaves every file old or every file new, never
// some of each, and never a file cut short.
//
// Every new file goes to its temporary, synced (DurableFile.h); then a small
// record naming the files is written durably beside them; then each
// temporary is renamed over its file; then the record is removed. A stop
// before the record is in place leaves the old files and stale temporaries;
// a stop after it leaves a record whose renames are still to do.
// FinishReplacingFiles does them, or removes the stale temporaries: whoever
// reads or writes the files calls it first.
//
// The record is text: the line "qwv2 renames N", then N file names of the
// record's own folder, one a line, every line ended by a line feed. A name is
// 1 to 255 bytes, without "/", NUL, carriage return or line feed, neither "."
// nor "..", and listed once; N is 1 to kRenameRecordMostNames, in decimal
// without leading zeros.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr size_t kRenameRecordMostNames = 64;
inline constexpr size_t kRenameRecordMostBytes = 64 * 1024;

// The record's text for these names (each a sound name, see above).
std::string RenameRecordText(std::span<const std::string> names);
// The names of a record's text; false (names emptied) for anything that is
// not such a record, whole.
bool ParseRenameRecord(std::string_view text, std::vector<std::string>& names);

struct FileReplacement {
    std::string path;  // a file in the record's folder
    std::string_view bytes;
};

// Replaces the files as one, through the record at the path given (in the
// same folder). False when they were not replaced: a failure before the
// record was in place leaves every file as it was and removes the
// temporaries; a rename that fails after it leaves the record, for
// FinishReplacingFiles to do the rest. Refuses (false, nothing written) while
// a record is at that path, or when a file is outside the record's folder or
// named twice.
bool ReplaceFilesTogether(const std::string& record, std::span<const FileReplacement> files);

enum class FinishedReplacement {
    kNone,        // no record: the stale temporaries of the files given are gone
    kCompleted,   // a record's renames are done and the record is gone
    kSetAside,    // a record that did not read whole is set aside (keptAs); the stale temporaries are gone
    kLeftAlone,   // a damaged record that cannot be set aside: it stays, and the files must be left alone
    kUnfinished,  // a record whose renames fail: it stays, and the files must be left alone
};
struct FinishResult {
    FinishedReplacement state = FinishedReplacement::kNone;
    std::string keptAs;  // kSetAside: where the record's bytes are kept
};

// Finishes a replacement that a stop left at the record's path: renames
// every temporary the record names over its file, then removes the record;
// without a record (or with a damaged one set aside) removes the stale
// temporaries of the files given and of the record itself.
FinishResult FinishReplacingFiles(const std::string& record, std::span<const std::string> files);

}  // namespace platform
