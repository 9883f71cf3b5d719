/*
 * Moves score requests from a ring to leaderboards on a timer and mirrors the ring to disk.
 * QueueRequest puts requests in; Update first asks whether the last recorded job has finished,
 * then lets ProcessBatch work from the front of the ring, trims cache_ and ends with the store.
 * lock_ covers the ring, the id counter, the job handle and the loaded and dirty flags, while
 * cache_ is left to the thread that calls Update. Start has to run first, because the ring has no
 * slots until then.
 */
#include "engine/services/leaderboards/TxLeaderboardManager.h"

#include "engine/files/TxFile.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxMount.h"
#include "engine/services/TxPlayerManager.h"

#include <algorithm>
#include <utility>

namespace {

TxPointer<TxUser> PrimaryUser()
{
    // A missing player manager or an empty primary slot ends as an empty handle, which MaySubmit
    // turns down.
    TxPlayerManager* players = TxPlayerManager::Instance();
    if (players == nullptr) return TxPointer<TxUser>();
    TxPointer<TxPlayerSlot> slot = players->GetPrimaryPlayer();
    return slot ? slot->GetUser() : TxPointer<TxUser>();
}

// Whether the user may submit scores.
bool MaySubmit(const TxPointer<TxUser>& user)
{
    // The handle is tested first, so the flags are queried only on a real user.
    return user && user->QueryFlag2() != 0 && user->QueryFlag3() != 0 && user->QueryFlag4() == 0;
}

TxString StorePath()
{
    TxString path(TxLeaderboardManager::kStorePath);
    path.NormalizeSlashes();
    return path;
}

}  // namespace

void TxLeaderboardManager::RequestQueue::Push(TxLeaderboardRequest request)
{
    // The caller must have made room: a push onto a full ring would overwrite the oldest request.
    // With capacity 128, write index 130 lands in slot 130 & 127 = 2.
    slots[writeIndex & (capacity - 1)] = std::move(request);
    ++writeIndex;
}

bool TxLeaderboardManager::RequestQueue::PopFront(TxLeaderboardRequest& out)
{
    if (Count() == 0) return false;
    TxLeaderboardRequest& slot = slots[readIndex & (capacity - 1)];
    out = std::move(slot);
    // Clears whatever the move left behind, so the slot holds no leaderboard, payload or listener
    // until it is written again.
    slot = TxLeaderboardRequest();
    ++readIndex;
    return true;
}

TxLeaderboardManager::TxLeaderboardManager() = default;

TxLeaderboardManager::~TxLeaderboardManager() = default;

bool TxLeaderboardManager::Start()
{
    platform::ScopedLock hold(lock_);
    nextRequestId_ = 1;
    loaded_ = 0;
    dirty_ = 0;
    queue_.slots.assign(kQueueCapacity, TxLeaderboardRequest());
    queue_.capacity = kQueueCapacity;
    queue_.readIndex = 0;
    queue_.writeIndex = 0;
    return true;
}

bool TxLeaderboardManager::Shutdown()
{
    TxThreadPool::JobHandle pending;
    {
        platform::ScopedLock hold(lock_);
        // The handle is taken out under the lock but cancelled after its release, so a slow cancel
        // does not hold up threads in QueueRequest.
        pending = pending_;
        pending_ = TxThreadPool::JobHandle{nullptr, 0};
    }
    if (pending.pool != nullptr) pending.pool->CancelJob(pending.id);
    cache_.clear();
    return true;
}

void TxLeaderboardManager::QueueRequest(TxStringView name, const TxLeaderboardScore& score,
                                        TxPointer<TxReferencedObject> listener, int32_t kind)
{
    platform::ScopedLock hold(lock_);
    if (queue_.capacity == 0) return;
    TxLeaderboardRequest request;
    request.id = nextRequestId_++;
    request.kind = kind;
    request.name = TxString(name);
    request.score = score;
    request.listener = std::move(listener);
    // Popping first brings the count from 128 to 127, giving Push the free slot it relies on.
    if (queue_.Count() == queue_.capacity) {
        TxLeaderboardRequest dropped;
        queue_.PopFront(dropped);
    }
    queue_.Push(std::move(request));
    dirty_ = 1;
}

TxPointer<TxLeaderboard> TxLeaderboardManager::GetLeaderboard(TxStringView name)
{
    auto found = cache_.find(name);
    if (found != cache_.end()) return found->second;
    TxPointer<TxLeaderboard> leaderboard = CreateLeaderboard(name);
    // An empty result is not remembered, so the next call for this name asks CreateLeaderboard
    // again.
    if (leaderboard) cache_.emplace(TxString(name), leaderboard);
    return leaderboard;
}

void TxLeaderboardManager::Update()
{
    {
        platform::ScopedLock hold(lock_);
        batchTimer_.Tick();
        bool waiting = false;
        // No batch starts while the job runs, but the timer keeps ticking and is not reset. If the
        // job ends 14 seconds after the last batch, the next batch follows in that same update.
        if (pending_.pool != nullptr) {
            if (pending_.pool->IsJobFinished(pending_.id)) pending_ = TxThreadPool::JobHandle{nullptr, 0};
            else waiting = true;
        }
        if (!waiting && batchTimer_.GetTotal() > batchSeconds_) {
            batchTimer_.Reset();
            ProcessBatch();
        }
    }
    TrimCache();
    UpdateStore();
}

void TxLeaderboardManager::ProcessBatch()
{
    // As many as are queued, not as many places as are free: a full queue
    // must still be worked through.
    int32_t count = static_cast<int32_t>(std::min<uint32_t>(kBatchSize, queue_.Count()));
    while (batchCount_ < count) {
        TxLeaderboardRequest request;
        if (!queue_.PopFront(request)) break;
        // A leaderboard found in an earlier round is reused while it is ready; otherwise it is
        // looked up again by name.
        if (!request.leaderboard || !request.leaderboard->IsReady()) request.leaderboard = GetLeaderboard(request.name);
        TxPointer<TxLeaderboard> leaderboard = request.leaderboard;
        int32_t id = request.id;
        TxLeaderboardScore score = request.score;
        // Requeued whatever the submission's outcome: A, B, C become C, A, B after a batch of two.
        // The pop has just freed a slot, so this fits even a full ring. The values needed below
        // were copied out because the move takes them from the request.
        queue_.Push(std::move(request));

        TxPointer<TxUser> user = PrimaryUser();
        if (leaderboard && leaderboard->IsReady() && MaySubmit(user)) pending_ = leaderboard->Submit(id, score, user);
        ++batchCount_;
    }
    batchCount_ = 0;
}

void TxLeaderboardManager::TrimCache()
{
    for (auto it = cache_.begin(); it != cache_.end();) {
        TxControlBlock* block = it->second.GetControlBlock();
        // A count of 1 means the cache is the sole owner. A queued request that has found its
        // leaderboard also holds it, which keeps the entry until that request lets go.
        if (block != nullptr && block->StrongCount() == 1) it = cache_.erase(it);
        else ++it;
    }
}

void TxLeaderboardManager::UpdateStore()
{
    int32_t loaded;
    {
        platform::ScopedLock hold(lock_);
        loaded = loaded_;
    }
    TxFileSystem* files = TxFileSystem::Instance();

    if (loaded == 0) {
        // The store is read only from a save-data mount that has loaded.
        if (files == nullptr) return;
        TxPointer<TxMount> mount = files->GetMount(TxStringView("savedata"));
        if (!mount || mount->IsAvailable() == 0) return;
        TxPointer<TxFile> file;
        files->OpenFile(file, StorePath(), kTxFileRead);
        // Called without lock_, since LoadStore takes it itself, also through QueueRequest.
        if (file && file->WaitUntilReady()) LoadStore(file);
        platform::ScopedLock hold(lock_);
        // Set even when the file was missing or rejected, so reading is tried once. Until then
        // this method returns before the write below, and an existing store is not overwritten by
        // a new run's queue.
        loaded_ = 1;
        return;
    }

    {
        // Cleared before writing: a request queued meanwhile marks the store
        // again and is written by the next update.
        platform::ScopedLock hold(lock_);
        if (dirty_ == 0) return;
        dirty_ = 0;
    }
    if (files == nullptr) return;
    TxPointer<TxFile> file;
    files->OpenFile(file, StorePath(), kTxFileWrite);
    if (!file || !file->WaitUntilReady()) return;
    SaveStore(file);
    // Writing alone keeps the store in memory; the flush request takes it
    // to the disk with the rest of the save data.
    file->SetFlushPending(true);
}
