/*
 * Runs queued service commands on a thread of its own until Stop clears the flag and closes the
 * queue, which ends both loops in Run.
 */
#include "engine/render/TxServiceThread.h"

TxServiceThread::TxServiceThread(const TxPointer<ServiceCommandQueue>& queue, size_t stackBytes, const TxString& name)
    : queue_(queue)
{
    // Created last because the thread starts at once and Run reads the queue.
    thread_ = TxPointer<TxThread>(new TxThread(this, stackBytes, TxThread::kKeepPriority, name));
}

TxServiceThread::~TxServiceThread() { Join(); }

void TxServiceThread::Run()
{
    while (running_.load() != 0 && queue_ && !queue_->IsClosed()) {
        // Reports a command executed until the queue is closed.
        while (queue_->ExecuteNext(-1)) {}
    }
}

void TxServiceThread::Stop()
{
    running_.store(0);
    if (queue_) queue_->Close();
}

void TxServiceThread::Join()
{
    Stop();
    if (thread_) {
        thread_->Join();
        // Released so that a second Join, such as the destructor's, finds no thread to wait for.
        thread_.Release();
    }
}
