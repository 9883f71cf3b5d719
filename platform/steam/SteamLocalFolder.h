// Where the local Steam stand-in keeps its files: the folder "Steam" in the
// "My Games" folder under the user's Documents folder ($XDG_DOCUMENTS_DIR,
// else $HOME/Documents) -- the same root the engine's save data uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::steam {

// The "My Games" folder; the relative path "My Games" when no Documents
// folder is known. Read from the environment at every call.
std::string MyGamesFolder();

// MyGamesFolder() + "/Steam".
std::string LocalFolder();

// LocalFolder() + "/user_stats.bin": the achievements of the local user.
std::string UserStatsPath();

// LocalFolder() + "/leaderboards.txt": which leaderboards exist and their
// sort order (see SteamLocalBoards.h).
std::string BoardListPath();

// LocalFolder() + "/leaderboards.bin": the leaderboards' entries.
std::string BoardsPath();

// LocalFolder() + "/workshop.txt": the Workshop's items (see
// SteamLocalItems.h).
std::string WorkshopListPath();

// LocalFolder() + "/workshop": the items' content files.
std::string WorkshopItemFolder();

// Reads a whole file of the stand-in into bytes (emptied first).
enum class FileRead { Missing, Read, Failed };
// Failed when the file cannot be read or is larger than maxSize.
FileRead ReadLocalFile(const std::string& path, size_t maxSize, std::vector<uint8_t>& bytes);
// How a record of the stand-in that a player keeps (the achievements, the
// leaderboards' entries) came in.
enum class RecordLoad {
    kMissing,    // no file: empty, and written at the next change
    kRead,       // read whole and decoded
    kSetAside,   // damaged: named on standard error and set aside as FILE.damaged, so it counts as missing
    kLeftAlone,  // damaged and could not be set aside: named, and must not be written over
};
// Reads the record at path and hands its bytes to decode, which answers
// whether they are a whole record. A file that cannot be read whole, or that
// decode refuses, is treated as KeptFile.h says.
RecordLoad LoadLocalRecord(const std::string& path, size_t maxSize,
                           const std::function<bool(const std::vector<uint8_t>&)>& decode);
// Reads a list the stand-in only reads (leaderboards.txt, workshop.txt:
// written by the scripts and tools, never by the game) and hands its text to
// parse. A list that cannot be read whole or that parse refuses is named on
// standard error with what follows (outcome) and left as it is. Answers
// kMissing, kRead or kLeftAlone.
RecordLoad LoadLocalList(const std::string& path, size_t maxSize, const std::function<bool(std::string_view)>& parse,
                         const char* outcome);

// Replaces the file whole (making its folders first) so that an interrupted
// write leaves the previous file; false when it could not be written.
bool WriteLocalFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace platform::steam
