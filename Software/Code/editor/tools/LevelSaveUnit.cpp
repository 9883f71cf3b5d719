/*
 * Maps level file names to disk paths and replaces a level's files as one set. Saving goes through
 * level_finish_save first, and that function and the start-up sweep share the same two steps:
 * finish the record, then clear temporaries. The order matters, because a temporary is deleted
 * only when its level has no record left, and the record is what tells a half-done rename from an
 * abandoned write. Nothing is kept in memory between calls; the files in the folder are the whole
 * state.
 */
#include "Software/Code/editor/tools/LevelSaveUnit.h"

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "Software/Code/editor/tools/LevelFileStore.h"
#include "engine/core/TxString.h"
#include "engine/core/TxStringView.h"
#include "engine/files/TxKeptFile.h"
#include "platform/DurableFile.h"
#include "platform/DurableFileSet.h"
#include "platform/KeptFile.h"
#include "runekiln/lib/storage/MountPath.h"

namespace {

using qwv2::editor::level_disk_file;

constexpr std::string_view kLevelSystemMount = "system:";
constexpr std::string_view kSaveRecordEnding = ".renames";
constexpr std::string_view kLevelHeaderEnding = ".qwv";
constexpr std::string_view kLevelFloorEndings[] = {".obj", ".tls", ".wll"};

// Finishes the record at its disk path (named so in the lines); false when
// the level must be left alone.
bool finish_level_record(const std::string& record, const std::string& record_name, std::span<const std::string> files)
{
    // The result decides one thing for the callers: true lets them go on to the level's files,
    // false makes them stop before touching any.
    const platform::FinishResult finished = platform::FinishReplacingFiles(record, files);
    switch (finished.state) {
    case platform::FinishedReplacement::kNone:
    case platform::FinishedReplacement::kCompleted:
        return true;
    case platform::FinishedReplacement::kSetAside:
        platform::ReportDamagedFile("level save record", record_name.c_str(), "the level's files are read as they are",
                                    finished.keptAs);
        return true;
    // Reported with no consequence text and answered with false, unlike a record set aside, after
    // which the level is still used.
    case platform::FinishedReplacement::kLeftAlone:
        platform::ReportDamagedFile("level save record", record_name.c_str(), "", std::string());
        return false;
    // Leaves the switch for the message below, the only state that gets there.
    case platform::FinishedReplacement::kUnfinished:
        break;
    }
    std::fprintf(stderr,
                 "qwv2: the level save record \"%s\" cannot be finished: its files cannot be renamed, so the level is "
                 "neither loaded nor saved\n",
                 record_name.c_str());
    std::fflush(stderr);
    return false;
}

std::vector<std::string> level_disk_files(std::span<const std::string> names)
{
    std::vector<std::string> files;
    // Names without a disk path are dropped, so the result can be shorter than the input and its
    // positions need not match.
    for (const std::string& name : names)
        if (std::string file = level_disk_file(name); !file.empty()) files.push_back(std::move(file));
    return files;
}

// The header's name of the level a file belongs to ("N.qwv" for N.qwv, its
// record N.qwv.renames and N_F.obj, .tls, .wll), or empty for a file of no
// level.
std::string level_header_of(std::string_view name)
{
    // The record ending goes first, so "3.qwv.renames" becomes "3.qwv" and the next test catches
    // it.
    if (name.ends_with(kSaveRecordEnding)) name.remove_suffix(kSaveRecordEnding.size());
    if (name.ends_with(kLevelHeaderEnding)) return std::string(name);
    for (std::string_view ending : kLevelFloorEndings) {
        if (!name.ends_with(ending)) continue;
        // The last underscore splits off the floor, so a level name may hold underscores itself:
        // "a_b_2.obj" gives "a_b.qwv". "_2.obj" has no level name before the underscore and gives
        // empty.
        const size_t floor = name.rfind('_');
        if (floor == std::string_view::npos || floor == 0) return {};
        return std::string(name.substr(0, floor)) + std::string(kLevelHeaderEnding);
    }
    return {};
}

bool level_file_there(const std::string& path)
{
    // The link itself is looked at, not its target, so a dangling link counts as there. A failure
    // other than "not found" also counts as there, which makes the sweep keep the temporaries.
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

std::vector<std::string> level_folder_names(const std::filesystem::path& folder)
{
    std::error_code error;
    std::vector<std::string> names;
    // The names are collected before any caller deletes or renames, so the folder does not change
    // under the iterator. A folder that cannot be opened gives an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    return names;
}

// The folder of the "system:" levels on the disk; empty when there is none.
std::filesystem::path level_folder()
{
    // Only the parent folder of this path is used, so the "x" need not exist.
    const std::string probe = level_disk_file(std::string(kLevelSystemMount) + "x");
    if (probe.empty()) return {};
    const std::filesystem::path folder = std::filesystem::path(probe).parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// Removes the temporaries a stopped save left in the folder without a
// record (of the level whose header is named only, or of every level when
// only is empty): beside a record that could not be finished they stay.
void remove_stale_level_temporaries(const std::filesystem::path& folder, const std::string& only)
{
    // Asking for the temporary of an empty name yields just the ending, which keeps the naming
    // rule in one place.
    const std::string ending = platform::DurableTemporaryOf("");
    for (const std::string& name : level_folder_names(folder)) {
        if (!name.ends_with(ending)) continue;
        const std::string file = name.substr(0, name.size() - ending.size());
        const std::string header = level_header_of(file);
        // Example: "3_0.obj.tmp" belongs to "3.qwv" and stays while "3.qwv.renames" exists. A
        // temporary whose name fits no level file is not touched.
        if (header.empty() || (!only.empty() && header != only) ||
            level_file_there((folder / (header + std::string(kSaveRecordEnding))).string()))
            continue;
        platform::RemoveStaleTemporary((folder / file).string());
    }
}

}  // namespace

namespace qwv2::editor {

std::string level_disk_file(const std::string& name)
{
    TxString path;
    // Callers read the empty result as "not on disk" and choose another way to write, or skip the
    // file.
    if (!gml::file_slot_path(gml::drop_leading_backslash(TxStringView(name.c_str())), path)) return {};
    return TxKeptDiskPath(path);
}

std::string level_save_record(const std::string& header_file) { return header_file + std::string(kSaveRecordEnding); }

bool level_finish_save(const std::string& header_file, std::span<const std::string> files)
{
    const std::string record_name = level_save_record(header_file);
    const std::string record = level_disk_file(record_name);
    // Without a disk path there can be no record to finish, so the caller may go on.
    if (record.empty()) return true;
    if (!finish_level_record(record, record_name, level_disk_files(files))) return false;
    // The header's name is taken from the disk path, not from header_file, because the sweep
    // compares it with bare names found in the folder, which carry no "system:".
    const std::filesystem::path header(record.substr(0, record.size() - kSaveRecordEnding.size()));
    const std::filesystem::path folder = header.parent_path();
    remove_stale_level_temporaries(folder.empty() ? std::filesystem::path(".") : folder, header.filename().string());
    return true;
}

bool level_write_together(const std::string& header_file, std::span<const std::pair<std::string, std::string>> files)
{
    std::vector<std::string> names;
    for (const auto& file : files) names.push_back(file.first);
    const std::string record = level_disk_file(level_save_record(header_file));
    std::vector<platform::FileReplacement> replacements;
    for (const auto& [name, text] : files) replacements.push_back({level_disk_file(name), text});
    bool on_disk = !record.empty();
    // One name without a disk path is enough to send the whole set down the file-by-file way,
    // since a record can only cover disk files.
    for (const platform::FileReplacement& replacement : replacements) on_disk = on_disk && !replacement.path.empty();
    if (!on_disk) {
        for (const auto& [name, text] : files) level_write_file(name, text);
        return true;
    }
    // The old record must be finished before the new replacement starts, because both use the same
    // record path. If finishing fails, the replacement is not attempted.
    if (level_finish_save(header_file, names) && platform::ReplaceFilesTogether(record, replacements)) return true;
    std::fprintf(stderr, "qwv2: the level \"%s\" is not saved: its files could not be written whole\n",
                 header_file.c_str());
    std::fflush(stderr);
    return false;
}

void level_finish_stopped_saves()
{
    const std::filesystem::path folder = level_folder();
    if (folder.empty()) return;
    const std::string record_ending = std::string(kLevelHeaderEnding) + std::string(kSaveRecordEnding);
    // Only the record's name is known here, so no file list is passed. The result is not needed:
    // one bad record does not stop the others, and the sweep below checks for records itself.
    for (const std::string& name : level_folder_names(folder))
        if (name.ends_with(record_ending))
            finish_level_record((folder / name).string(), std::string(kLevelSystemMount) + name, {});
    remove_stale_level_temporaries(folder, std::string());
}

}  // namespace qwv2::editor
