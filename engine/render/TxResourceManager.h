// The resource manager: loads resources on its pool ("TxResourceManager",
// 4 helping threads, queue 1024, priority 70) and keeps the loaded ones in
// the upload queue (512) until the render thread creates their GPU objects
// (ProcessUploads). It also registers the seven resource kinds by name.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxString.h"
#include "engine/core/TxSuperFastHash.h"
#include "engine/render/TxResource.h"
#include "engine/render/TxResourceFactory.h"
#include "engine/render/TxUploadQueue.h"
#include "engine/system/TxSingleton.h"
#include "engine/threads/TxThreadPool.h"
#include "platform/Sync.h"

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>

class TxRenderListProcessor;

class TxResourceManager : public TxSingleton<TxResourceManager> {
public:
    static constexpr uint32_t kPoolQueueCapacity = 1024;
    static constexpr int32_t kPoolThreads = 4;
    static constexpr int32_t kPoolPriority = 70;
    static constexpr uint32_t kUploadQueueCapacity = 512;
    static constexpr int32_t kKindCount = 8;

    TxResourceManager();
    // Stops the pool and empties the queue when Shutdown has not.
    ~TxResourceManager() override;

    // Registers the seven kinds, makes the upload queue, starts the pool.
    bool Init() override;
    // Stops the pool (pending loads are cancelled: their resources end
    // LoadFailed), forgets the factory, empties and stops the upload queue.
    bool Shutdown() override;

    template <class T>
    void Register(int32_t kind, const char* name)
    {
        const uint32_t hash = SuperFastHash(name, static_cast<int32_t>(TxStringView(name).Length()));
        factory_[hash] = std::make_unique<NewAllocator<T>>();
        kinds_[hash] = kind;
        if (kind >= 0 && kind < kKindCount) kindNames_[kind] = TxString(name);
    }

    // Any thread: Queued, and a load job on the pool.
    void RequestLoad(const TxPointer<TxResource>& resource);
    // Render thread: creates the GPU objects of every queued resource, in
    // queue order, through the processor. Sets bit `kind` of the mask for
    // each; returns how many it handled (0 at once after Shutdown).
    int32_t ProcessUploads(uint32_t& kindMask, const TxPointer<TxRenderListProcessor>& processor);
    // Loaded, then into the upload queue; false when the queue was full.
    bool PushUpload(const TxPointer<TxResource>& resource);

    // The name a kind was registered with (empty for others).
    const TxString& GetKindName(int32_t kind) const;
    // The kind registered under the name, or -1.
    int32_t FindKind(TxStringView name) const;
    TxResourceAllocator* FindAllocator(TxStringView name) const;
    size_t GetKindBucketCount() const { return kinds_.bucket_count(); }

    bool IsStopped() const { return uploads_.IsStopped(); }
    TxThreadPool& GetPool() { return pool_; }
    TxUploadQueue& GetUploadQueue() { return uploads_; }

    // The lock and condition variable every resource's state change wakes.
    static platform::CriticalSection& StateLock();
    static platform::ConditionVariable& StateChanged();

private:
    void UploadResource(const TxPointer<TxResource>& resource, uint32_t& kindMask,
                        const TxPointer<TxRenderListProcessor>& processor);

    TxString kindNames_[kKindCount];
    std::unordered_map<uint32_t, int32_t> kinds_;
    std::map<uint32_t, std::unique_ptr<TxResourceAllocator>> factory_;
    TxThreadPool pool_;
    TxUploadQueue uploads_;
};

// Requests the load through the manager when there is one.
void TxRequestLoad(const TxPointer<TxResource>& resource);
