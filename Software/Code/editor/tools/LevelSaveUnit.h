// A level's files written as one unit: a save writes the header and the
// floor's three files each to a temporary ("NAME.tmp"), synced, then the
// record of the renames still to do ("N.qwv.renames" beside the header),
// then the renames, then removes the record (platform/DurableFileSet.h). A
// stop anywhere leaves the level as it was or as it was saved, whole. The
// next save or load of the level, or the editor's start, does the renames a
// record left before anything else touches the level's files, and removes
// the temporaries a save stopped before its record left.
//
// The files are named as the text-file built-ins name them ("system:N.qwv");
// a name that is no disk file (another mount) is written file by file.
#pragma once

#include <span>
#include <string>
#include <utility>

namespace qwv2::editor {

// The disk file of a level file named as the text-file built-ins name it;
// empty when it is on no disk folder.
std::string level_disk_file(const std::string& name);

// The record of the renames still to do for the level whose header is this
// file: the header's name and ".renames".
std::string level_save_record(const std::string& header_file);

// Finishes what a stopped save of the level left (the files are the
// level's, as named to the built-ins: those its next read or write
// touches). False when a record cannot be finished: the level's files must
// then be neither read nor written; one line on standard error says so, as
// it does for a damaged record set aside.
bool level_finish_save(const std::string& header_file, std::span<const std::string> files);

// Writes every file (name, text) of the level whose header is header_file
// as one unit, after finishing what a stopped save left. False, with one
// line on standard error, when it was not written; the files are then as
// they were (or, when a rename failed after the record was in place, as the
// next finish makes them).
bool level_write_together(const std::string& header_file, std::span<const std::pair<std::string, std::string>> files);

// At the editor's start: finishes every record of a stopped save in the
// folder of the "system:" levels and removes the level files' stale
// temporaries there.
void level_finish_stopped_saves();

}  // namespace qwv2::editor
