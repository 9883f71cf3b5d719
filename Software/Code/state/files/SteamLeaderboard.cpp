/*
 * Feeds queued leaderboard work to Steam one call at a time. RequestEntries and UploadScore only
 * append to the queues; Update picks the work, downloads before uploads, and starts either a board
 * lookup or the real call. busy_ is 1 from the start of a call until its callback ends, and Update
 * does nothing in that time. The item being served stays at the front of its queue until a
 * callback removes it, so a failed call is simply sent again. Work for a new board takes at least
 * two updates, one for the lookup and one for the call.
 */
#include "Software/Code/state/files/SteamLeaderboard.h"

#include <algorithm>

#include "engine/system/TxSteamworks.h"

namespace {

// The Steam page a request asks for.
struct SteamRange {
    ELeaderboardDataRequest request;
    int start;
    int end;
};

// Turns a request into Steam's range, both ends included. Around the player, -1 stands for the
// default page of -4 to 5, four places above to five below. The global and friends kinds count
// from a zero-based start, so 0 asks for 1 to 10 and 10 for 11 to 20.
SteamRange range_of(const LeaderboardRequest& request)
{
    const int from = request.rangeStart;
    switch (request.kind) {
    case kAroundPlayer:
        if (from == -1) return {k_ELeaderboardDataRequestGlobalAroundUser, -4, 5};
        return {k_ELeaderboardDataRequestGlobalAroundUser, from, from + 10};
    case kGlobalFromRank:
        return {k_ELeaderboardDataRequestGlobal, from + 1, from + 10};
    case kFriends:
        return {k_ELeaderboardDataRequestFriends, from + 1, from + 10};
    default:
        return {k_ELeaderboardDataRequestGlobal, 0, 0};
    }
}

// Copies the request's identifying fields into a page with no entries and a total of 0, so the
// receiver can match an answer, empty or full, to its request.
LeaderboardResult empty_page(const LeaderboardRequest& request)
{
    LeaderboardResult result;
    result.levelIndex = request.levelIndex;
    result.rangeStart = request.rangeStart;
    result.kind = request.kind;
    result.board = request.board;
    result.requestId = request.requestId;
    return result;
}

}  // namespace

bool SteamLeaderboard::Init()
{
    started_ = true;
    return true;
}

bool SteamLeaderboard::Shutdown()
{
    started_ = false;
    return true;
}

int32_t SteamLeaderboard::RequestEntries(const std::string& boardName, int32_t kind, int32_t rangeStart,
                                         int32_t levelIndex, int32_t board, LeaderboardCompletion completion)
{
    platform::ScopedLock hold(lock_);
    ++lastRequestId_;
    requests_.push_back({boardName, kind, rangeStart, levelIndex, board, lastRequestId_, completion});
    return lastRequestId_;
}

int32_t SteamLeaderboard::NextRequestId()
{
    platform::ScopedLock hold(lock_);
    return ++lastRequestId_;
}

void SteamLeaderboard::UploadScore(const std::string& boardName, int32_t score, int32_t detail0, int32_t detail1)
{
    // Without Steam the upload could never be served.
    if (!TxSteamworks::IsInitialized()) return;
    platform::ScopedLock hold(lock_);
    uploads_.push_back({boardName, score, detail0, detail1});
}

size_t SteamLeaderboard::QueuedRequests()
{
    platform::ScopedLock hold(lock_);
    return requests_.size();
}

size_t SteamLeaderboard::QueuedUploads()
{
    platform::ScopedLock hold(lock_);
    return uploads_.size();
}

void SteamLeaderboard::Update()
{
    if (!TxSteamworks::IsInitialized() || busy_ != 0) return;
    // Held across ProcessDownload and ProcessUpload, which read the queue fronts without locking
    // themselves.
    platform::ScopedLock hold(lock_);
    if (!requests_.empty()) {
        while (requests_.size() > 1) requests_.pop_front();
        ProcessDownload();
    } else if (!uploads_.empty()) {
        ProcessUpload();
    }
}

bool SteamLeaderboard::IsCurrentBoard(const std::string& name)
{
    if (!TxSteamworks::IsInitialized() || currentBoard_ == 0) return false;
    ISteamUserStats* stats = SteamUserStats();
    const char* current = stats ? stats->GetLeaderboardName(currentBoard_) : nullptr;
    return current != nullptr && name == current;
}

void SteamLeaderboard::FindBoard(const std::string& name)
{
    if (!TxSteamworks::IsInitialized()) return;
    ISteamUserStats* stats = SteamUserStats();
    busy_ = 1;
    // Cleared before the lookup so that a failed one leaves no old board to match, and the next
    // update looks the name up again.
    currentBoard_ = 0;
    finding_ = name;
    SteamAPICall_t call = stats ? stats->FindLeaderboard(name.c_str()) : k_uAPICallInvalid;
    findResult_.Set(call, this, &SteamLeaderboard::OnBoardFound);
    // No result can come for a call Steam refused: the next update tries
    // again.
    if (call == k_uAPICallInvalid) busy_ = 0;
}

void SteamLeaderboard::ProcessDownload()
{
    if (!TxSteamworks::IsInitialized() || requests_.empty()) return;
    const LeaderboardRequest& request = requests_.front();
    if (!IsCurrentBoard(request.boardName)) {
        FindBoard(request.boardName);
        return;
    }
    const SteamRange range = range_of(request);
    ISteamUserStats* stats = SteamUserStats();
    busy_ = 1;
    SteamAPICall_t call = stats
                              ? stats->DownloadLeaderboardEntries(currentBoard_, range.request, range.start, range.end)
                              : k_uAPICallInvalid;
    downloadResult_.Set(call, this, &SteamLeaderboard::OnScoresDownloaded);
    if (call == k_uAPICallInvalid) busy_ = 0;
}

void SteamLeaderboard::ProcessUpload()
{
    if (!TxSteamworks::IsInitialized() || uploads_.empty()) return;
    const LeaderboardUpload& upload = uploads_.front();
    if (!IsCurrentBoard(upload.boardName)) {
        FindBoard(upload.boardName);
        return;
    }
    ISteamUserStats* stats = SteamUserStats();
    const int32_t details[2] = {upload.detail0, upload.detail1};
    busy_ = 1;
    SteamAPICall_t call = stats ? stats->UploadLeaderboardScore(currentBoard_, k_ELeaderboardUploadScoreMethodKeepBest,
                                                                upload.score, details, 2)
                                : k_uAPICallInvalid;
    uploadResult_.Set(call, this, &SteamLeaderboard::OnScoreUploaded);
    if (call == k_uAPICallInvalid) busy_ = 0;
}

// A failed call leaves currentBoard_ at 0 and the queues untouched; only a lookup that went
// through without finding a board drops work.
void SteamLeaderboard::OnBoardFound(LeaderboardFindResult_t* result, bool failed)
{
    if (!failed && result != nullptr) {
        if (result->m_bLeaderboardFound != 0 && result->m_hSteamLeaderboard != 0)
            currentBoard_ = result->m_hSteamLeaderboard;
        else DropMissingBoard(finding_);
    }
    busy_ = 0;
}

void SteamLeaderboard::DropMissingBoard(const std::string& name)
{
    platform::ScopedLock hold(lock_);
    // Everything queued for the board goes, not just the item that caused the lookup, since each
    // would otherwise start the same vain lookup.
    std::erase_if(uploads_, [&](const LeaderboardUpload& upload) { return upload.boardName == name; });
    for (auto it = requests_.begin(); it != requests_.end();) {
        if (it->boardName != name) {
            ++it;
            continue;
        }
        LeaderboardRequest request = *it;
        it = requests_.erase(it);
        if (request.completion) request.completion(empty_page(request));
    }
}

void SteamLeaderboard::OnScoresDownloaded(LeaderboardScoresDownloaded_t* result, bool failed)
{
    if (!failed && result != nullptr) {
        platform::ScopedLock hold(lock_);
        ISteamUserStats* stats = SteamUserStats();
        ISteamFriends* friends = SteamFriends();
        if (!requests_.empty() && stats != nullptr) {
            // This is still the request that was sent: while busy_ is 1 Update drops nothing, and
            // new requests join at the back.
            LeaderboardRequest& request = requests_.front();
            LeaderboardResult page = empty_page(request);
            // The page has room for kMaxEntries, so a count of 12 becomes 10 and a negative one 0;
            // this bounds the writes to page.entries below.
            page.entryCount = std::clamp(result->m_cEntryCount, 0, LeaderboardResult::kMaxEntries);
            page.total = stats->GetLeaderboardEntryCount(result->m_hSteamLeaderboard);
            for (int32_t i = 0; i < page.entryCount; ++i) {
                LeaderboardEntry_t entry{};
                int32_t details[2] = {0, 0};
                // An entry Steam cannot supply keeps its default fields but still counts in
                // entryCount.
                if (!stats->GetDownloadedLeaderboardEntry(result->m_hSteamLeaderboardEntries, i, &entry, details, 2))
                    continue;
                const char* name = friends ? friends->GetFriendPersonaName(entry.m_steamIDUser) : nullptr;
                LeaderboardEntry& out = page.entries[i];
                out.userName = name ? name : "";
                out.globalRank = entry.m_nGlobalRank;
                out.score = entry.m_nScore;
                out.detail0 = details[0];
                out.detail1 = details[1];
            }
            if (page.entryCount > 0 || request.kind != kAroundPlayer) {
                // Copied out first, because pop_front destroys the request that the reference
                // points to.
                LeaderboardCompletion completion = request.completion;
                requests_.pop_front();
                if (completion) completion(page);
            } else {
                // The player has no entry: the global top ten instead.
                request.kind = kGlobalFromRank;
                // A start of 0 becomes ranks 1 to 10 in range_of. The request keeps its id and its
                // place, so the next update sends it again unless a newer one has been queued, and
                // the answer then carries the new kind and start.
                request.rangeStart = 0;
            }
        }
    }
    busy_ = 0;
}

// A call that went through removes the upload, whether or not the score beat the stored one; a
// failed call leaves it at the front to be sent again.
void SteamLeaderboard::OnScoreUploaded(LeaderboardScoreUploaded_t*, bool failed)
{
    if (!failed) {
        platform::ScopedLock hold(lock_);
        if (!uploads_.empty()) uploads_.pop_front();
    }
    busy_ = 0;
}
