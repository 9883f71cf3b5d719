// The pool job that loads one resource: it waits (by being queued again)
// until the resource may be built, loads its data through the back-end
// object and pushes it onto the upload queue. A job that ends without
// finishing (cancelled when the pool stops, or dropped unrun) leaves its
// resource LoadFailed, so nobody waits for it forever.
#pragma once

#include "engine/core/TxReference.h"
#include "engine/render/TxResource.h"
#include "engine/threads/TxThreadPoolJob.h"

class TxResourceLoadJob : public TxThreadPoolJob {
public:
    explicit TxResourceLoadJob(const TxPointer<TxResource>& resource) : resource_(resource) {}
    ~TxResourceLoadJob() override;

    bool Run() override;

private:
    // A load that will not happen: Queued, Loading or an unpushed Loaded
    // becomes LoadFailed.
    void Abandon();

    TxReference<TxResource> resource_;
    bool finished_ = false;
};
