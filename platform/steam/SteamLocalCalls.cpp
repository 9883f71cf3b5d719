#include "platform/steam/SteamLocalCalls.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace platform::steam {

namespace {

// The local user's name when the board file gives none.
constexpr const char* kDefaultPersonaName = "Player";
constexpr const char* kUnknownPersonaName = "[unknown]";

}  // namespace

CallMode CallModeFromEnvironment()
{
    const char* setting = std::getenv("QWV2_STEAM_CALLS");
    if (setting == nullptr) return CallMode::Normal;
    if (std::strcmp(setting, "fail") == 0) return CallMode::Fail;
    if (std::strcmp(setting, "refuse") == 0) return CallMode::Refuse;
    return CallMode::Normal;
}

void LocalLeaderboardCalls::Open(const std::string& listPath, const std::string& boardsPath)
{
    Close();
    boardsPath_ = boardsPath;
    list_.Load(listPath);
    boards_.Load(boardsPath_);
    boards_.Sort(list_);
    const BoardUser* me = boards_.User(kLocalSteamUser);
    localName_ = me != nullptr ? me->name : kDefaultPersonaName;
}

void LocalLeaderboardCalls::Close()
{
    list_ = BoardList();
    boards_.Clear();
    pages_.clear();
}

const BoardList::Board* LocalLeaderboardCalls::Board(SteamLeaderboard_t board) const
{
    if (board == 0 || board > list_.boards.size()) return nullptr;
    return &list_.boards[board - 1];
}

SteamAPICall_t LocalLeaderboardCalls::Complete(Delivery delivery) { return results_.Complete(std::move(delivery)); }

SteamAPICall_t LocalLeaderboardCalls::Find(const char* name, CallMode mode)
{
    if (mode == CallMode::Refuse || name == nullptr) return k_uAPICallInvalid;
    size_t length = strnlen(name, k_cchLeaderboardNameMax + 1);
    if (length == 0 || length > k_cchLeaderboardNameMax) return k_uAPICallInvalid;
    LeaderboardFindResult_t found{0, 0};
    Delivery delivery;
    delivery.failed = mode == CallMode::Fail;
    if (!delivery.failed) {
        if (std::optional<size_t> position = list_.Find(std::string_view(name, length))) {
            found.m_hSteamLeaderboard = *position + 1;
            found.m_bLeaderboardFound = 1;
        }
    }
    delivery.result = found;
    return Complete(std::move(delivery));
}

const char* LocalLeaderboardCalls::Name(SteamLeaderboard_t board) const
{
    const BoardList::Board* known = Board(board);
    return known ? known->name.c_str() : "";
}

int LocalLeaderboardCalls::EntryCount(SteamLeaderboard_t board) const
{
    const BoardList::Board* known = Board(board);
    return known ? static_cast<int>(boards_.Entries(known->name).size()) : 0;
}

SteamAPICall_t LocalLeaderboardCalls::Download(SteamLeaderboard_t board, ELeaderboardDataRequest request, int start,
                                               int end, CallMode mode)
{
    const BoardList::Board* known = Board(board);
    if (mode == CallMode::Refuse || known == nullptr) return k_uAPICallInvalid;
    LeaderboardScoresDownloaded_t downloaded{board, 0, 0};
    Delivery delivery;
    delivery.failed = mode == CallMode::Fail;
    if (!delivery.failed) {
        const std::vector<BoardEntry>& entries = boards_.Entries(known->name);
        const int64_t count = static_cast<int64_t>(entries.size());
        // The ranks (from 1) the page covers, or every entry of a friend.
        int64_t first = 1, last = 0;
        bool friendsOnly = false;
        if (request == k_ELeaderboardDataRequestGlobal) {
            first = start;
            last = end;
        } else if (request == k_ELeaderboardDataRequestGlobalAroundUser) {
            auto mine = std::find_if(entries.begin(), entries.end(),
                                     [](const BoardEntry& e) { return e.user == kLocalSteamUser; });
            if (mine != entries.end()) {
                const int64_t rank = (mine - entries.begin()) + 1;
                first = rank + start;
                last = rank + end;
            }
        } else if (request == k_ELeaderboardDataRequestFriends) {
            friendsOnly = true;
            last = count;
        }
        first = std::max<int64_t>(first, 1);
        last = std::min(last, count);
        std::vector<PageEntry> page;
        for (int64_t rank = first; rank <= last; ++rank) {
            const BoardEntry& entry = entries[static_cast<size_t>(rank - 1)];
            if (friendsOnly && entry.user != kLocalSteamUser) {
                const BoardUser* user = boards_.User(entry.user);
                if (user == nullptr || !user->isFriend) continue;
            }
            LeaderboardEntry_t out{};
            out.m_steamIDUser = CSteamID(entry.user);
            out.m_nGlobalRank = static_cast<int32_t>(rank);
            out.m_nScore = entry.score;
            out.m_cDetails = static_cast<int32_t>(entry.details.size());
            page.push_back(PageEntry{out, entry.details});
        }
        downloaded.m_hSteamLeaderboardEntries = ++lastPage_;
        downloaded.m_cEntryCount = static_cast<int>(page.size());
        pages_[lastPage_] = std::move(page);
    }
    delivery.result = downloaded;
    return Complete(std::move(delivery));
}

bool LocalLeaderboardCalls::Entry(SteamLeaderboardEntries_t page, int index, LeaderboardEntry_t* entry,
                                  int32_t* details, int maxDetails) const
{
    auto found = pages_.find(page);
    if (found == pages_.end() || index < 0 || static_cast<size_t>(index) >= found->second.size()) return false;
    const PageEntry& stored = found->second[static_cast<size_t>(index)];
    if (entry != nullptr) *entry = stored.entry;
    if (details != nullptr && maxDetails > 0) {
        size_t n = std::min(stored.details.size(), static_cast<size_t>(maxDetails));
        std::copy_n(stored.details.begin(), n, details);
    }
    return true;
}

SteamAPICall_t LocalLeaderboardCalls::Upload(SteamLeaderboard_t board, ELeaderboardUploadScoreMethod method,
                                             int32_t score, const int32_t* details, int detailCount, CallMode mode)
{
    const BoardList::Board* known = Board(board);
    bool validMethod =
        method == k_ELeaderboardUploadScoreMethodKeepBest || method == k_ELeaderboardUploadScoreMethodForceUpdate;
    if (mode == CallMode::Refuse || known == nullptr || !validMethod || detailCount < 0 ||
        detailCount > k_cLeaderboardDetailsMax || (details == nullptr && detailCount > 0))
        return k_uAPICallInvalid;
    LeaderboardScoreUploaded_t uploaded{0, board, score, 0, 0, 0};
    Delivery delivery;
    delivery.failed = mode == CallMode::Fail;
    if (!delivery.failed) {
        auto rankOf = [&]() {
            const std::vector<BoardEntry>& entries = boards_.Entries(known->name);
            for (size_t i = 0; i < entries.size(); ++i)
                if (entries[i].user == kLocalSteamUser) return static_cast<int>(i + 1);
            return 0;
        };
        uploaded.m_nGlobalRankPrevious = rankOf();
        LocalBoards before = boards_;
        bool changed = false;
        std::vector<int32_t> stored(details, details + detailCount);
        bool entered = boards_.Submit(known->name, known->order, kLocalSteamUser, score, stored,
                                      method == k_ELeaderboardUploadScoreMethodForceUpdate, changed);
        // A board that could not be written keeps its old entries.
        if (entered && changed && !boards_.Save(boardsPath_)) {
            boards_ = std::move(before);
            entered = changed = false;
        }
        uploaded.m_bSuccess = entered ? 1 : 0;
        uploaded.m_bScoreChanged = changed ? 1 : 0;
        uploaded.m_nGlobalRankNew = rankOf();
    }
    delivery.result = uploaded;
    return Complete(std::move(delivery));
}

const char* LocalLeaderboardCalls::PersonaName() const { return localName_.c_str(); }

const char* LocalLeaderboardCalls::FriendPersonaName(CSteamID user) const
{
    if (user.ConvertToUint64() == kLocalSteamUser) return localName_.c_str();
    const BoardUser* known = boards_.User(user.ConvertToUint64());
    return known ? known->name.c_str() : kUnknownPersonaName;
}

void LocalLeaderboardCalls::Delivered(const Delivery& delivery)
{
    if (const auto* downloaded = std::get_if<LeaderboardScoresDownloaded_t>(&delivery.result))
        pages_.erase(downloaded->m_hSteamLeaderboardEntries);
}

}  // namespace platform::steam
