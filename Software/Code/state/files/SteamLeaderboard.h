// The game's Steam leaderboard service: it queues score uploads and page
// downloads and serves one at a time through Steam's user statistics. Made
// and started at start-up, updated once per step after the runtime's step,
// shut down at the end. Everything runs on the game thread; the call
// results arrive in the Steam callbacks the runtime's step runs.
//
// Only the newest queued download is served (older ones are dropped
// unanswered); uploads are served oldest first. A board is looked up by
// name before its work (none is created). A board Steam reports as missing
// has its queued uploads dropped and its requests answered with an empty
// page; a call Steam fails is tried again at the next update, and so is a
// call Steam refuses to start.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/system/TxSingleton.h"
#include "platform/Sync.h"
#include "platform/steam/SteamApi.h"

struct LeaderboardEntry {
    std::string userName;
    int32_t globalRank = 0;
    int32_t score = 0;
    int32_t detail0 = 0;
    int32_t detail1 = 0;
};

// One downloaded page.
struct LeaderboardResult {
    static constexpr int32_t kMaxEntries = 10;
    int32_t entryCount = 0;
    int32_t total = 0;
    int32_t levelIndex = 0;
    int32_t rangeStart = 0;
    int32_t kind = 0;
    int32_t board = 0;
    int32_t requestId = 0;
    LeaderboardEntry entries[kMaxEntries];
};

// Receives the page answering a request.
using LeaderboardCompletion = void (*)(const LeaderboardResult& result);

// Request kinds: around the player, global from a rank, friends.
enum LeaderboardRequestKind : int32_t { kAroundPlayer = 0, kGlobalFromRank = 1, kFriends = 2 };

struct LeaderboardRequest {
    std::string boardName;
    int32_t kind = 0;
    int32_t rangeStart = 0;
    int32_t levelIndex = 0;
    int32_t board = 0;
    int32_t requestId = 0;
    LeaderboardCompletion completion = nullptr;
};

struct LeaderboardUpload {
    std::string boardName;
    int32_t score = 0;
    int32_t detail0 = 0;
    int32_t detail1 = 0;
};

class SteamLeaderboard : public TxSingleton<SteamLeaderboard> {
public:
    // The start and shutdown operations; nothing to do but answer 1.
    bool Init() override;
    bool Shutdown() override;
    bool Started() const { return started_; }

    // Queues a download; the request's id (the first is 0).
    int32_t RequestEntries(const std::string& boardName, int32_t kind, int32_t rangeStart, int32_t levelIndex,
                           int32_t board, LeaderboardCompletion completion);
    // An id for a request answered without asking Steam.
    int32_t NextRequestId();
    // Queues an upload that keeps the better score; nothing without Steam.
    void UploadScore(const std::string& boardName, int32_t score, int32_t detail0, int32_t detail1);
    // Starts the next piece of queued work when Steam runs and nothing is
    // outstanding.
    void Update();

    bool IsCurrentBoard(const std::string& name);
    void FindBoard(const std::string& name);
    void ProcessDownload();
    void ProcessUpload();
    void OnBoardFound(LeaderboardFindResult_t* result, bool failed);
    void OnScoresDownloaded(LeaderboardScoresDownloaded_t* result, bool failed);
    void OnScoreUploaded(LeaderboardScoreUploaded_t* result, bool failed);

    // The state, for the tests.
    bool Busy() const { return busy_ != 0; }
    SteamLeaderboard_t CurrentBoard() const { return currentBoard_; }
    size_t QueuedRequests();
    size_t QueuedUploads();

private:
    // The board's work goes: uploads dropped, requests answered empty.
    void DropMissingBoard(const std::string& name);

    SteamLeaderboard_t currentBoard_ = 0;
    int32_t busy_ = 0;
    std::deque<LeaderboardUpload> uploads_;
    std::deque<LeaderboardRequest> requests_;
    platform::CriticalSection lock_;
    int32_t lastRequestId_ = -1;
    bool started_ = false;
    // The board of the outstanding lookup.
    std::string finding_;
    CCallResult<SteamLeaderboard, LeaderboardFindResult_t> findResult_;
    CCallResult<SteamLeaderboard, LeaderboardScoreUploaded_t> uploadResult_;
    CCallResult<SteamLeaderboard, LeaderboardScoresDownloaded_t> downloadResult_;
};
