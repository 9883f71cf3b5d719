// Reading the files a player keeps (saves, settings, bindings, the Steam
// stand-in's records), and what happens to one that cannot be read whole:
// it is named in one line on standard error and set aside with its bytes
// before anything is written in its place, so that nothing a player keeps
// is ever lost without a word.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class KeptRead {
    kMissing,  // nothing at all at the path
    kRead,     // read whole, to its end
    kFailed,   // there, but not a file that opens and reads to its end within the size limit
};

// Reads the whole file at path into bytes (emptied first; left empty
// unless kRead). A directory, a socket, a file that fails while it is read
// or one larger than maxSize is kFailed.
KeptRead ReadKeptFile(const std::string& path, size_t maxSize, std::vector<uint8_t>& bytes);

// A damaged file's copies: path + ".damaged" for the first, then
// ".damaged.2" to ".damaged.9"; copy counts from 1.
constexpr int kMostDamagedCopies = 9;
std::string DamagedCopyPath(const std::string& path, int copy);

// Moves a damaged file out of the way, keeping its bytes: it is renamed to
// path + ".damaged", or, when an earlier damage already holds that name
// (its copy is never replaced), to the first free name of ".damaged.2" to
// ".damaged.9". Returns the name it now has; empty when it could not be
// moved (every name taken, or the folder refuses), in which case it is
// still at path and must not be written over.
std::string SetDamagedFileAside(const std::string& path);

// Names a damaged file in one line on standard error:
//   qwv2: the KIND "NAME" is damaged: OUTCOME; its bytes are kept in "COPY"
// where COPY is the last part of keptAs (the folder is the file's own), or,
// when keptAs is empty,
//   qwv2: the KIND "NAME" is damaged: it cannot be set aside, so it is left as it is and nothing is written over it
// For a file the game never writes (outcome then says what follows), an
// empty keptAs with leftAlone set gives only "qwv2: the KIND "NAME" is
// damaged: OUTCOME".
void ReportDamagedFile(const char* kind, const char* name, const char* outcome, const std::string& keptAs,
                       bool leftAlone = false);

// The last part of a path ("savedata.vfs" of ".../Quillwave2/savedata.vfs",
// "language.dat" of "savedata:language.dat", "volume.dat" of
// "savedata:/volume.dat"): the one form a kept copy is named by.
std::string FileNameOf(const std::string& path);

// A damage the player is told of in the game's window too, besides its
// line: the game shows it once, on the start that found it, before its
// first choice. Any thread may tell one; the game takes them all at once.
struct DamageNotice {
    std::string file;    // the damaged file's name ("savedata.vfs")
    std::string keptAs;  // the name of the copy of its bytes; empty when it could not be set aside
    bool partlyKept;     // the game goes on with part of what it held
    // What the game did with it, as the window says it ("Its keys were
    // kept; ..."); empty for the file's own words.
    std::string outcome = {};
};
void TellPlayerOfDamage(const DamageNotice& notice);
// The notices told since the last call, oldest first; the list is emptied.
std::vector<DamageNotice> TakeDamageNotices();

}  // namespace platform
