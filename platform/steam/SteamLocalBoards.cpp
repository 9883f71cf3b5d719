#include "platform/steam/SteamLocalBoards.h"

#include "platform/ByteCursor.h"
#include "platform/steam/SteamLocalFolder.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace platform::steam {

namespace {

// The smallest records: a user with an empty name, a board with a one-byte
// name and no entries, an entry without details.
constexpr size_t kMinBoardUserSize = 8 + 1 + 4;
constexpr size_t kMinBoardRecordSize = 4 + 1 + 4;
constexpr size_t kMinBoardEntrySize = 8 + 4 + 4;
// A board list larger than this is refused (104 boards take 3 KiB).
constexpr size_t kMaxListSize = 1 << 20;

bool IsListSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The closing line's count: decimal digits only, nine at most.
bool ReadListCount(std::string_view field, size_t& count)
{
    if (field.empty() || field.size() > 9) return false;
    for (char c : field)
        if (c < '0' || c > '9') return false;
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), count);
    return error == std::errc() && end == field.data() + field.size();
}

std::string_view TrimListLine(std::string_view text)
{
    while (!text.empty() && IsListSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsListSpace(text.back())) text.remove_suffix(1);
    return text;
}

const std::vector<BoardEntry> kNoEntries;

}  // namespace

bool ScoreBetter(BoardOrder order, int32_t a, int32_t b) { return order == BoardOrder::Ascending ? a < b : a > b; }

std::optional<size_t> BoardList::Find(std::string_view name) const
{
    for (size_t i = 0; i < boards.size(); ++i)
        if (boards[i].name == name) return i;
    return std::nullopt;
}

bool BoardList::Parse(std::string_view text)
{
    boards.clear();
    // A whole list ends with its closing line, its last line ended: an
    // emptied file, or one cut short at any byte (at a line end too), is
    // never a list of fewer boards.
    if (text.size() < 2 || !text.ends_with('\n')) return false;
    const size_t closing = text.rfind('\n', text.size() - 2);
    const std::string_view last = TrimListLine(text.substr(closing == std::string_view::npos ? 0 : closing + 1));
    size_t listed = 0;
    if (!last.starts_with(kClosingLine) || !ReadListCount(last.substr(kClosingLine.size()), listed)) return false;
    text = closing == std::string_view::npos ? std::string_view() : text.substr(0, closing + 1);
    std::vector<Board> read;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = TrimListLine(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.starts_with('#')) continue;
        size_t gap = line.find_first_of(" \t");
        if (gap == std::string_view::npos) return false;
        std::string_view name = line.substr(0, gap);
        std::string_view order = TrimListLine(line.substr(gap));
        Board board;
        board.name = std::string(name);
        if (order == "ascending") {
            board.order = BoardOrder::Ascending;
        } else if (order == "descending") {
            board.order = BoardOrder::Descending;
        } else {
            return false;
        }
        if (name.size() > LocalBoards::kMaxNameLength) return false;
        for (const Board& other : read)
            if (other.name == name) return false;
        read.push_back(std::move(board));
    }
    if (read.size() != listed) return false;
    boards.swap(read);
    return true;
}

bool BoardList::Load(const std::string& path)
{
    boards.clear();
    RecordLoad load = LoadLocalList(
        path, kMaxListSize, [this](std::string_view text) { return Parse(text); }, "no leaderboard exists");
    return load != RecordLoad::kLeftAlone;
}

void LocalBoards::SetUser(uint64_t id, std::string_view name, bool isFriend)
{
    BoardUser& user = users_[id];
    user.name = std::string(name.substr(0, kMaxNameLength));
    user.isFriend = isFriend;
}

const BoardUser* LocalBoards::User(uint64_t id) const
{
    auto it = users_.find(id);
    return it == users_.end() ? nullptr : &it->second;
}

const std::vector<BoardEntry>& LocalBoards::Entries(std::string_view board) const
{
    auto it = boards_.find(board);
    return it == boards_.end() ? kNoEntries : it->second;
}

bool LocalBoards::Submit(std::string_view board, BoardOrder order, uint64_t user, int32_t score,
                         const std::vector<int32_t>& details, bool force, bool& changed)
{
    changed = false;
    if (board.empty() || board.size() > kMaxNameLength || details.size() > kMaxDetails) return false;
    auto found = boards_.find(board);
    if (found == boards_.end()) found = boards_.emplace(std::string(board), std::vector<BoardEntry>()).first;
    std::vector<BoardEntry>& entries = found->second;
    auto mine = std::find_if(entries.begin(), entries.end(), [&](const BoardEntry& e) { return e.user == user; });
    if (mine != entries.end()) {
        if (!force && !ScoreBetter(order, score, mine->score)) return true;
        entries.erase(mine);
    }
    auto place = std::find_if(entries.begin(), entries.end(),
                              [&](const BoardEntry& e) { return ScoreBetter(order, score, e.score); });
    entries.insert(place, BoardEntry{user, score, details});
    changed = true;
    return true;
}

void LocalBoards::Sort(const BoardList& list)
{
    for (auto& [name, entries] : boards_) {
        std::optional<size_t> position = list.Find(name);
        if (!position) continue;
        BoardOrder order = list.boards[*position].order;
        std::stable_sort(entries.begin(), entries.end(), [order](const BoardEntry& a, const BoardEntry& b) {
            return ScoreBetter(order, a.score, b.score);
        });
    }
}

void LocalBoards::Clear()
{
    users_.clear();
    boards_.clear();
}

std::vector<uint8_t> LocalBoards::Encode() const
{
    std::vector<uint8_t> bytes;
    ByteWriter out(bytes);
    out.WriteU32(kMagic);
    out.WriteU32(kVersion);
    out.WriteU32(static_cast<uint32_t>(users_.size()));
    for (const auto& [id, user] : users_) {
        out.WriteU64(id);
        out.WriteU8(user.isFriend ? 1 : 0);
        out.WriteSizedString(user.name);
    }
    out.WriteU32(static_cast<uint32_t>(boards_.size()));
    for (const auto& [name, entries] : boards_) {
        out.WriteSizedString(name);
        out.WriteU32(static_cast<uint32_t>(entries.size()));
        for (const BoardEntry& entry : entries) {
            out.WriteU64(entry.user);
            out.WriteI32(entry.score);
            out.WriteU32(static_cast<uint32_t>(entry.details.size()));
            for (int32_t detail : entry.details) out.WriteI32(detail);
        }
    }
    return bytes;
}

bool LocalBoards::Decode(const uint8_t* data, size_t size)
{
    Clear();
    if (data == nullptr && size != 0) return false;
    ByteReader in(data, size);
    const uint32_t magic = in.ReadU32();
    const uint32_t version = in.ReadU32();
    if (in.Failed() || magic != kMagic || version != kVersion) return false;

    std::map<uint64_t, BoardUser> users;
    const uint32_t userCount = in.ReadU32();
    if (!in.Fits(userCount, kMinBoardUserSize)) return false;
    for (uint32_t i = 0; i < userCount; ++i) {
        const uint64_t id = in.ReadU64();
        const uint8_t isFriend = in.ReadU8();
        std::string name = in.ReadSizedString(kMaxNameLength);
        if (in.Failed() || isFriend > 1) return false;
        if (!users.emplace(id, BoardUser{isFriend == 1, std::move(name)}).second) return false;
    }

    std::map<std::string, std::vector<BoardEntry>, std::less<>> boards;
    const uint32_t boardCount = in.ReadU32();
    if (!in.Fits(boardCount, kMinBoardRecordSize)) return false;
    for (uint32_t i = 0; i < boardCount; ++i) {
        std::string name = in.ReadSizedString(kMaxNameLength);
        const uint32_t entryCount = in.ReadU32();
        if (in.Failed() || name.empty() || !in.Fits(entryCount, kMinBoardEntrySize)) return false;
        std::vector<BoardEntry> entries;
        entries.reserve(entryCount);
        std::set<uint64_t> seen;
        for (uint32_t e = 0; e < entryCount; ++e) {
            BoardEntry entry;
            entry.user = in.ReadU64();
            entry.score = in.ReadI32();
            const uint32_t detailCount = in.ReadU32();
            if (in.Failed() || detailCount > kMaxDetails || !in.Fits(detailCount, 4)) return false;
            entry.details.resize(detailCount);
            for (int32_t& detail : entry.details) detail = in.ReadI32();
            if (in.Failed() || !seen.insert(entry.user).second) return false;
            entries.push_back(std::move(entry));
        }
        if (!boards.emplace(std::move(name), std::move(entries)).second) return false;
    }
    if (in.Failed() || in.Remaining() != 0) return false;
    users_.swap(users);
    boards_.swap(boards);
    return true;
}

bool LocalBoards::Load(const std::string& path)
{
    Clear();
    RecordLoad load = LoadLocalRecord(
        path, kMaxFileSize, [this](const std::vector<uint8_t>& bytes) { return Decode(bytes.data(), bytes.size()); });
    writable_ = load != RecordLoad::kLeftAlone;
    return load == RecordLoad::kMissing || load == RecordLoad::kRead;
}

bool LocalBoards::Save(const std::string& path) const { return writable_ && WriteLocalFile(path, Encode()); }

}  // namespace platform::steam
