// The engine's leaderboard service. Score submissions are queued as requests
// (from any thread); every ten seconds the game thread takes up to two of
// them, finds the named leaderboard and, when the leaderboard is ready and
// the primary player's user may submit, hands the request to it. Requests
// stay queued and move to the back; a full queue drops its oldest request.
//
// The queue and a table of leaderboard names survive restarts: they are
// written to the save-data file "savedata:tx/brasswing/leaderboard_store"
// whenever the queue changed, and read back once the save-data mount is
// available. Store (little-endian):
//   uint32 nameCount, uint32 requestCount,
//   nameCount x { uint32 length, name, 0, int32 value } in name order,
//   requestCount x { uint32 nameLength, name, 0, 8-byte score,
//                    uint32 textLength, text, 0,
//                    uint32 payloadSize, payload, int32 kind } oldest first.
// A store that is truncated or corrupt in any way is not used at all.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxReferencedObject.h"
#include "engine/core/TxString.h"
#include "engine/core/TxStringView.h"
#include "engine/core/TxTimer.h"
#include "engine/files/TxStream.h"
#include "engine/services/leaderboards/TxLeaderboard.h"
#include "engine/services/leaderboards/TxLeaderboardRequest.h"
#include "engine/services/leaderboards/TxLeaderboardScore.h"
#include "engine/system/TxSingleton.h"
#include "engine/threads/TxThreadPool.h"
#include "platform/Sync.h"

#include <cstdint>
#include <map>
#include <vector>

class TxLeaderboardManager : public TxSingleton<TxLeaderboardManager> {
public:
    static constexpr uint32_t kQueueCapacity = 128;
    // Requests handled per batch, and the time between batches.
    static constexpr int32_t kBatchSize = 2;
    static constexpr double kBatchSeconds = 10.0;
    static constexpr const char* kStorePath = "savedata:tx/brasswing/leaderboard_store";
    // A store above this size is not read.
    static constexpr uint64_t kMaxStoreBytes = 64u << 20;

    TxLeaderboardManager();
    ~TxLeaderboardManager() override;

    bool Init() override { return Start(); }
    // Request ids from 1, flags cleared, the queue sized for 128 requests.
    virtual bool Start();
    // Cancels a pending submission's job and empties the leaderboard cache.
    bool Shutdown() override;
    // Makes the platform's leaderboard of that name; empty when it has none.
    virtual TxPointer<TxLeaderboard> CreateLeaderboard(TxStringView name) = 0;
    // Writes the store to the stream (the queue is not changed); 1.
    virtual int32_t SaveStore(TxPointer<TxStream> stream);
    // Reads a store from the stream: the names go into the name table and
    // each request is queued again (new ids, no listener). A truncated or
    // corrupt store changes nothing and answers 0; otherwise 1.
    virtual int32_t LoadStore(TxPointer<TxStream> stream);

    // Any thread: queues a request with the next id, dropping the oldest one
    // when the queue is full, and marks the store for writing. Ignored
    // before Start.
    void QueueRequest(TxStringView name, const TxLeaderboardScore& score, TxPointer<TxReferencedObject> listener,
                      int32_t kind);
    // The cached leaderboard of that name, made (and cached when not empty)
    // when missing. Game thread.
    TxPointer<TxLeaderboard> GetLeaderboard(TxStringView name);
    // Game thread, once per service update: the timed batch, the cache trim,
    // then reading the store once or writing it when it changed.
    void Update();

protected:
    // Orders names as engine string views do.
    struct NameLess {
        using is_transparent = void;
        bool operator()(TxStringView a, TxStringView b) const { return TxStringView::Less(a, b); }
    };

    // The queue: a ring whose indices count up for good; the write index
    // sits on its own cache line, apart from the read index.
    struct RequestQueue {
        uint32_t readIndex = 0;
        std::vector<TxLeaderboardRequest> slots;
        uint32_t capacity = 0;  // a power of two
        alignas(64) uint32_t writeIndex = 0;

        uint32_t Count() const { return writeIndex - readIndex; }
        void Push(TxLeaderboardRequest request);
        bool PopFront(TxLeaderboardRequest& out);
    };

    // Hands up to two queued requests (no more than are queued) to their
    // leaderboards, each moving to the back of the queue. Lock held.
    void ProcessBatch();
    // Forgets the cached leaderboards that nothing else holds.
    void TrimCache();
    // Reads the store once the save-data mount is available, else writes it
    // when the queue changed.
    void UpdateStore();

    platform::CriticalSection lock_;
    std::map<TxString, int32_t, NameLess> nameTable_;
    std::map<TxString, TxPointer<TxLeaderboard>, NameLess> cache_;
    int32_t nextRequestId_ = 1;
    RequestQueue queue_;
    TxThreadPool::JobHandle pending_{nullptr, 0};
    int32_t loaded_ = 0;
    int32_t dirty_ = 0;
    TxTimer batchTimer_{-1.0};
    int32_t batchCount_ = 0;
    // The time between batches (a program may shorten it).
    double batchSeconds_ = kBatchSeconds;
};

// This platform's service: its leaderboards never become ready.
class TxDefaultLeaderboardManager : public TxLeaderboardManager {
public:
    TxPointer<TxLeaderboard> CreateLeaderboard(TxStringView name) override
    {
        return TxPointer<TxLeaderboard>(new TxDefaultLeaderboard(name));
    }
};
