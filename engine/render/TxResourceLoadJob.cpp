/*
 * Carries one resource from Queued into the upload queue, in one run or several. Run returns true
 * when the job is over and false when it has to run again, as when Build refuses or the upload
 * queue is full; the resource's state tells the next run where to go on. If the job ends before
 * finished_ is set, the destructor marks the load as failed.
 */
#include "engine/render/TxResourceLoadJob.h"

#include "engine/render/TxResourceManager.h"

#include <thread>

TxResourceLoadJob::~TxResourceLoadJob()
{
    if (!finished_) Abandon();
}

void TxResourceLoadJob::Abandon()
{
    TxPointer<TxResource> resource = resource_.Lock();
    if (!resource) return;
    // Tried in the order a load advances; a resource that is Uploading, Ready or already failed
    // matches none and keeps its state.
    for (ResourceState state : {ResourceState::Queued, ResourceState::Loading, ResourceState::Loaded})
        if (resource->ChangeState(state, ResourceState::LoadFailed)) return;
}

bool TxResourceLoadJob::Run()
{
    TxPointer<TxResource> resource = resource_.Lock();
    if (!resource) {
        finished_ = true;
        return true;
    }
    if (IsCancelled()) {
        Abandon();
        finished_ = true;
        return true;
    }
    TxResourceManager* manager = TxResourceManager::Instance();
    if (resource->GetState() == ResourceState::Loaded) {
        // An earlier run loaded it but found the upload queue full.
        if (manager == nullptr || !manager->PushUpload(resource)) {
            std::this_thread::yield();
            return false;
        }
        finished_ = true;
        return true;
    }
    resource->SetState(ResourceState::Loading);
    TxPointer<TxStream> data = resource->TakeDataStream();
    TxPlatformResource* platform = resource->GetPlatformObject();
    if (platform == nullptr) {
        resource->SetState(ResourceState::LoadFailed);
        finished_ = true;
        return true;
    }
    if (!resource->Build()) {
        // Queued and Loading both count as pending, so threads in WaitUntilLoaded keep waiting
        // through a refusal.
        resource->SetState(ResourceState::Queued);
        // Runs again later; give the threads it waits for a chance first.
        std::this_thread::yield();
        return false;
    }
    if (!platform->Load(data)) {
        resource->SetState(ResourceState::LoadFailed);
        finished_ = true;
        return true;
    }
    // Put back before the push: the render thread may pop the resource at once and hand this
    // stream to Create.
    resource->SetDataStream(data);
    if (manager == nullptr || !manager->PushUpload(resource)) return false;
    finished_ = true;
    return true;
}
