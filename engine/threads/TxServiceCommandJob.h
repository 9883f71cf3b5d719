// A thread-pool job that runs a service command on a pool thread and, when a
// completion command is given, hands it to a command queue (normally the
// worker pool's game-thread queue) once the pool's owner processes the
// finished job. The job owns both commands until it has passed them on; a
// job deleted before that (cancelled, or left at shutdown) releases them.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/threads/ServiceCommandQueue.h"
#include "engine/threads/TxServiceCommandBase.h"
#include "engine/threads/TxThreadPoolJob.h"

class TxServiceCommandJob : public TxThreadPoolJob {
public:
    // completionQueue may be empty: the completion then runs at once on the
    // thread that processes the pool's completed jobs.
    TxServiceCommandJob(TxServiceCommandBase* work, TxPointer<ServiceCommandQueue> completionQueue,
                        TxServiceCommandBase* completion);
    ~TxServiceCommandJob() override;

    // Executes the work; when it reports done, releases it. Answers done.
    bool Run() override;
    // Pushes the completion command on its queue, or runs and releases it.
    void OnComplete() override;

private:
    TxServiceCommandBase* work_;
    TxPointer<ServiceCommandQueue> completionQueue_;
    TxServiceCommandBase* completion_;
};
