// The leaderboards of the local Steam stand-in: which boards exist, the
// players that appear on them, and their entries.
//
// Which boards exist, and how each is sorted, comes from the board list, a
// text file with one board a line:
//     NAME ascending      the lowest score ranks first (times)
//     NAME descending     the highest score ranks first (scores)
// ending with its closing line "# boards: N", N the number of boards it
// lists, ended by a line feed, so that a list of no boards says so: an
// empty file, or one cut short anywhere (at a line end too), is refused.
// Blank lines and other lines starting with "#" are skipped; a line of any
// other form, or a count that is not the boards', refuses the whole list,
// and then no board exists. Boards are found only when the list names them;
// none is made by a lookup.
//
// The entries live in the board file (little-endian, written field by
// field):
//   uint32 magic  0x424C5751 (the bytes "QWLB")
//   uint32 version 1
//   uint32 userCount, then per user:
//     uint64 id
//     uint8  friend flag (0 or 1: a friend of the local user)
//     uint32 nameLength (0 .. kMaxNameLength), nameLength bytes: the
//            user's persona name
//   uint32 boardCount, then per board:
//     uint32 nameLength (1 .. kMaxNameLength), nameLength bytes
//     uint32 entryCount, then per entry, best first:
//       uint64 user id
//       int32  score
//       uint32 detailCount (0 .. kMaxDetails), detailCount int32 details
// A file that is missing gives no users and no entries. A truncated or
// corrupt file (or one with bytes after its last board, a repeated user, a
// repeated board or a user entered twice on one board) gives nothing
// either: it is never partly applied.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::steam {

enum class BoardOrder { Ascending, Descending };

// The board list: board name -> sort order, in the list's order.
struct BoardList {
    struct Board {
        std::string name;
        BoardOrder order = BoardOrder::Descending;
    };
    // The start of the list's last line, which the count follows.
    static constexpr std::string_view kClosingLine = "# boards: ";

    std::vector<Board> boards;

    // Position of the board in the list, or none.
    std::optional<size_t> Find(std::string_view name) const;

    // Parses the list's text; false (and an empty list) on any bad line.
    bool Parse(std::string_view text);
    // A missing file gives an empty list and true; an unreadable or bad one
    // an empty list and false, named on standard error and left as it is.
    bool Load(const std::string& path);
};

struct BoardEntry {
    uint64_t user = 0;
    int32_t score = 0;
    std::vector<int32_t> details;
};

struct BoardUser {
    bool isFriend = false;
    std::string name;
};

class LocalBoards {
public:
    static constexpr uint32_t kMagic = 0x424C5751;
    static constexpr uint32_t kVersion = 1;
    static constexpr uint32_t kMaxNameLength = 128;
    static constexpr uint32_t kMaxDetails = 64;
    // Files above this size are not read.
    static constexpr size_t kMaxFileSize = 16 << 20;

    void SetUser(uint64_t id, std::string_view name, bool isFriend);
    // The user's record, or null.
    const BoardUser* User(uint64_t id) const;

    // The board's entries, best first (empty for a board without entries).
    const std::vector<BoardEntry>& Entries(std::string_view board) const;
    // Enters the score: a user without an entry gets one; one with an entry
    // keeps the better of the two unless force is set. The new entry goes
    // after the entries with an equal score. False (nothing changed) when
    // the name is empty or too long or there are too many details; changed
    // tells whether the board changed.
    bool Submit(std::string_view board, BoardOrder order, uint64_t user, int32_t score,
                const std::vector<int32_t>& details, bool force, bool& changed);
    // Puts every board's entries in the order of the list (stable, so equal
    // scores keep their order); boards the list does not name keep theirs.
    void Sort(const BoardList& list);
    void Clear();

    std::vector<uint8_t> Encode() const;
    // Replaces the contents with the file image; on any defect the contents
    // end up empty and the answer is false.
    bool Decode(const uint8_t* data, size_t size);
    // As the achievements file: a missing file is empty and true; an
    // unreadable or corrupt one empty and false, set aside with its bytes.
    bool Load(const std::string& path);
    // Replaces the file whole (making its folders first); false when it
    // could not be written, the old file then stays (also when the last
    // Load found it damaged and could not set it aside).
    bool Save(const std::string& path) const;

private:
    std::map<uint64_t, BoardUser> users_;
    bool writable_ = true;
    std::map<std::string, std::vector<BoardEntry>, std::less<>> boards_;
};

// Whether a is a better score than b on a board of that order.
bool ScoreBetter(BoardOrder order, int32_t a, int32_t b);

}  // namespace platform::steam
