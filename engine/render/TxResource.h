// The back-end-neutral front of every GPU object and of render lists: its
// kind, its state, the data still to load and its back-end object. Any
// thread may create a resource, request its load and wait for it; the
// state moves Created -> Queued -> Loading -> Loaded -> Uploading -> Ready
// (or LoadFailed / UploadFailed) as the resource manager loads it on its
// pool and the render thread uploads it.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxReferencedObject.h"
#include "engine/files/TxStream.h"
#include "engine/render/TxPlatformResource.h"
#include "engine/render/TxResourceTypes.h"
#include "platform/Sync.h"

#include <cstdint>
#include <string>

class TxResource : public TxReferencedObject {
public:
    // State Created.
    TxResource(int32_t kind, const TxPointer<TxPlatformResource>& platform, const TxPointer<TxStream>& data);
    // State Cleared; the back-end object and the data are released.
    ~TxResource() override;

    TxResource(const TxResource&) = delete;
    TxResource& operator=(const TxResource&) = delete;

    // Whether the resource may be loaded now (a shader program waits for its
    // stages).
    virtual bool Build() { return true; }
    virtual void ClearState();

    int32_t GetKind() const { return kind_; }
    ResourceState GetState() const;
    // Stores the state under the resource's lock and wakes every waiter.
    void SetState(ResourceState state);
    // Stores the state only when it is still `expected`; whether it did.
    bool ChangeState(ResourceState expected, ResourceState state);

    // True once the data is in memory (Loaded, Uploading or Ready); waits
    // while a load is queued or running; false for any other state.
    bool WaitUntilLoaded();
    bool IsPending() const;         // Queued or Loading
    bool IsAwaitingUpload() const;  // Loaded or Uploading
    bool IsReady() const { return GetState() == ResourceState::Ready; }

    TxPointer<TxPlatformResource> GetPlatformResource() const { return platform_; }
    TxPlatformResource* GetPlatformObject() const { return platform_.Get(); }
    TxPointer<TxStream> GetDataStream();
    void SetDataStream(const TxPointer<TxStream>& data);
    // Moves the data stream out (the resource keeps none).
    TxPointer<TxStream> TakeDataStream();

    // What the resource holds, for reports (a program's name, a sprite
    // page's file, "surface 3"); empty unless its maker gave one.
    void SetLabel(std::string label);
    std::string GetLabel();

private:
    platform::CriticalSection lock_;
    int32_t kind_;
    int32_t state_;
    TxPointer<TxStream> data_;
    TxPointer<TxPlatformResource> platform_;
    std::string label_;
};
