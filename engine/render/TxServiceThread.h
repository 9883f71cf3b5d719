// A thread that executes a service-command queue in order: the runtime's
// "GraphicsCommandThread" is one. It is the queue's only consumer and the
// only one that closes it. Stopping clears the running flag and closes the
// queue; commands pushed after that are released unrun by the queue.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxString.h"
#include "engine/threads/ServiceCommandQueue.h"
#include "engine/threads/TxIThreadHost.h"
#include "engine/threads/TxThread.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

class TxServiceThread : public TxIThreadHost {
public:
    // Starts the thread at once (priority unchanged) on the queue.
    TxServiceThread(const TxPointer<ServiceCommandQueue>& queue, size_t stackBytes, const TxString& name);
    // Stops and joins the thread.
    ~TxServiceThread() override;

    TxServiceThread(const TxServiceThread&) = delete;
    TxServiceThread& operator=(const TxServiceThread&) = delete;

    // Executes the queue's commands, waiting for new ones, until stopped.
    void Run() override;
    // Clears the running flag and closes the queue.
    void RequestStop() override { Stop(); }
    void Stop();
    bool IsRunning() override { return running_.load() != 0; }

    // Stops the thread and waits until it has ended.
    void Join();
    bool WasStarted() const { return thread_ && thread_->WasStarted(); }

private:
    std::atomic<int32_t> running_{1};
    TxPointer<ServiceCommandQueue> queue_;
    TxPointer<TxThread> thread_;
};
