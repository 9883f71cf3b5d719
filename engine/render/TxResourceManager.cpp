/*
 * Takes resources from a load request to a finished GPU object. RequestLoad queues a job on the
 * pool, the job hands the loaded resource to PushUpload, and ProcessUploads drains that queue on
 * the render thread, ending each upload as Ready or UploadFailed. Start-up and shutdown follow
 * from this flow: the upload queue exists before the pool starts and is emptied after the pool
 * stops.
 */
#include "engine/render/TxResourceManager.h"

#include "engine/render/TxConstantsBuffer.h"
#include "engine/render/TxIndexBuffer.h"
#include "engine/render/TxRenderList.h"
#include "engine/render/TxRenderListProcessor.h"
#include "engine/render/TxResourceLoadJob.h"
#include "engine/render/TxShader.h"
#include "engine/render/TxShaderProgram.h"
#include "engine/render/TxTexture2d.h"
#include "engine/render/TxVertexBuffer.h"
#include "platform/Thread.h"

namespace {
// The kind map starts with eight buckets and a load factor of at most 1.
constexpr size_t kKindBuckets = 8;
}  // namespace

TxResourceManager::TxResourceManager()
{
    kinds_.max_load_factor(1.0f);
    // With a load factor of 1, eight buckets hold the seven kinds registered in Init without a
    // rehash.
    kinds_.rehash(kKindBuckets);
}

TxResourceManager::~TxResourceManager()
{
    pool_.Stop();
    pool_.CancelJob(-1);
    uploads_.Clear();
    uploads_.Stop();
}

platform::CriticalSection& TxResourceManager::StateLock()
{
    // A function-local static is built once, on first use, so resources can change state even when
    // no manager exists.
    static platform::CriticalSection lock;
    return lock;
}

platform::ConditionVariable& TxResourceManager::StateChanged()
{
    static platform::ConditionVariable changed;
    return changed;
}

bool TxResourceManager::Init()
{
    Register<TxTexture2d>(kTxResourceTexture2d, "TxTexture2d");
    Register<TxShader>(kTxResourceShader, "TxShader");
    Register<TxShaderProgram>(kTxResourceShaderProgram, "TxShaderProgram");
    Register<TxVertexBuffer>(kTxResourceVertexBuffer, "TxVertexBuffer");
    Register<TxIndexBuffer>(kTxResourceIndexBuffer, "TxIndexBuffer");
    Register<TxConstantsBuffer>(kTxResourceConstantsBuffer, "TxConstantsBuffer");
    Register<TxRenderList>(kTxResourceRenderList, "TxRenderList");
    // Must come before the pool starts, since a job may push a loaded resource as soon as a thread
    // runs.
    uploads_.Init(kUploadQueueCapacity);
    // The loads decode images: the threads get the large stack.
    pool_.Start(kPoolQueueCapacity, kPoolThreads, true, kPoolPriority, TxString("TxResourceManager"),
                platform::kLargeThreadStack);
    return true;
}

bool TxResourceManager::Shutdown()
{
    pool_.Stop();
    // A load that went back into the queue while the pool was stopping is
    // still there: cancelled now, its resource ends LoadFailed.
    pool_.CancelJob(-1);
    factory_.clear();
    uploads_.Clear();
    uploads_.Stop();
    return true;
}

void TxResourceManager::RequestLoad(const TxPointer<TxResource>& resource)
{
    if (!resource) return;
    // Set before the job is queued: a pool thread may start it at once, and a later store would
    // overwrite its Loading or Loaded.
    resource->SetState(ResourceState::Queued);
    pool_.QueueJob(new TxResourceLoadJob(resource));
}

bool TxResourceManager::PushUpload(const TxPointer<TxResource>& resource)
{
    // Stored before the push because UploadResource skips anything that is not Loaded. When the
    // push fails the state stays Loaded, which tells the load job to retry only the push.
    resource->SetState(ResourceState::Loaded);
    return uploads_.Push(resource);
}

// Adds bits to the mask without clearing it, so the caller sets its starting value. Two textures
// (kind 1) and a shader (kind 4) add 2 | 16 = 18 and return 3; a popped resource that is no longer
// Loaded is counted but adds no bit.
int32_t TxResourceManager::ProcessUploads(uint32_t& kindMask, const TxPointer<TxRenderListProcessor>& processor)
{
    int32_t count = 0;
    TxPointer<TxResource> resource;
    while (uploads_.TryPop(resource)) {
        UploadResource(resource, kindMask, processor);
        resource.Release();
        ++count;
    }
    return count;
}

void TxResourceManager::UploadResource(const TxPointer<TxResource>& resource, uint32_t& kindMask,
                                       const TxPointer<TxRenderListProcessor>& processor)
{
    if (resource->GetState() != ResourceState::Loaded) return;
    resource->SetState(ResourceState::Uploading);
    const int32_t kind = resource->GetKind();
    // The range test keeps the shift within 32 bits. The bit is set before Create, so a failed
    // upload is marked too.
    if (kind >= 0 && kind < 32) kindMask |= 1u << kind;
    TxPlatformResource* platform = resource->GetPlatformObject();
    bool ok = false;
    if (platform != nullptr) {
        platform->SetProcessor(processor);
        ok = platform->Create(resource->GetDataStream());
    }
    resource->SetState(ok ? ResourceState::Ready : ResourceState::UploadFailed);
    resource->SetDataStream(TxPointer<TxStream>());
}

const TxString& TxResourceManager::GetKindName(int32_t kind) const
{
    // Static, so the reference returned for an unknown kind stays valid after the call.
    static const TxString empty;
    return kind >= 0 && kind < kKindCount ? kindNames_[kind] : empty;
}

int32_t TxResourceManager::FindKind(TxStringView name) const
{
    auto found = kinds_.find(SuperFastHash(name.Data(), name.Length()));
    return found != kinds_.end() ? found->second : -1;
}

// The factory keeps ownership of the allocator. Shutdown clears the factory, so pointers obtained
// earlier must not be used after it; FindKind still answers then, as its map is kept.
TxResourceAllocator* TxResourceManager::FindAllocator(TxStringView name) const
{
    auto found = factory_.find(SuperFastHash(name.Data(), name.Length()));
    return found != factory_.end() ? found->second.get() : nullptr;
}

// Without a manager the resource stays Created, and WaitUntilLoaded returns false at once.
void TxRequestLoad(const TxPointer<TxResource>& resource)
{
    if (TxResourceManager* manager = TxResourceManager::Instance()) manager->RequestLoad(resource);
}
