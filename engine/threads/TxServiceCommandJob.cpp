#include "engine/threads/TxServiceCommandJob.h"

TxServiceCommandJob::TxServiceCommandJob(TxServiceCommandBase* work, TxPointer<ServiceCommandQueue> completionQueue,
                                         TxServiceCommandBase* completion)
    : work_(work), completionQueue_(std::move(completionQueue)), completion_(completion)
{
    SetKeepWhenDone(completion != nullptr);
}

TxServiceCommandJob::~TxServiceCommandJob()
{
    if (work_ != nullptr) work_->Release();
    if (completion_ != nullptr) completion_->Release();
}

bool TxServiceCommandJob::Run()
{
    if (work_ == nullptr) return true;
    bool done = work_->Execute();
    if (done) {
        work_->Release();
        work_ = nullptr;
    }
    return done;
}

void TxServiceCommandJob::OnComplete()
{
    TxServiceCommandBase* completion = completion_;
    completion_ = nullptr;
    if (completion == nullptr) return;
    if (completionQueue_) {
        completionQueue_->Push(completion);
    } else {
        completion->Execute();
        completion->Release();
    }
}
