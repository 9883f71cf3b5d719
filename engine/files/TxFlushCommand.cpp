/*
 * Wraps a file's Flush in a service command and pushes it on the worker pool's command queue.
 */
#include "engine/files/TxFlushCommand.h"

#include "engine/core/TxAllocator.h"
#include "engine/files/TxFile.h"
#include "engine/threads/ServiceCommandQueue.h"
#include "engine/threads/TxServiceCommand.h"
#include "engine/threads/TxWorkerPool.h"

using TxFlushCommand = TxServiceCommand<TxAllocator<1>, TxPointer<TxFile>, void(), void()>;

void TxQueueFlushCommand(const TxPointer<TxFile>& file)
{
    if (!file) return;
    TxWorkerPool* workers = TxWorkerPool::Instance();
    TxPointer<ServiceCommandQueue> queue =
        workers != nullptr ? workers->GetCommandQueue() : TxPointer<ServiceCommandQueue>();
    if (!queue) {
        // Also taken when the pool exists but gives no queue; the flush has then finished before
        // this function returns.
        file->Flush();
        return;
    }
    // Flush is virtual, so the command reaches the derived file's own version.
    TxFlushCommand* command = TxFlushCommand::Create(file, &TxFile::Flush);
    if (command != nullptr) queue->Push(command);
}
