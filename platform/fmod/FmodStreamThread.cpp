/*
 * Runs one worker that goes round the listed streams, giving each a single step per pass, so a
 * long decode in one doesn't hold up the others for more than that step. lock_ guards the list and
 * flags but is released during a step, with busy_ naming the stream in use.
 */
#include "platform/fmod/FmodStreamThread.h"

#include "platform/Thread.h"
#include "platform/fmod/FmodStream.h"

#include <algorithm>
#include <chrono>

namespace FMOD {

StreamThread::~StreamThread() { Stop(); }

void StreamThread::Start()
{
    std::lock_guard<std::mutex> guard(lock_);
    if (thread_.joinable()) return;
    quit_ = false;
    thread_ = std::thread([this] { Run(); });
}

void StreamThread::Stop()
{
    {
        std::lock_guard<std::mutex> guard(lock_);
        quit_ = true;
        changed_.notify_all();
    }
    if (thread_.joinable()) thread_.join();
}

void StreamThread::Add(Stream* stream)
{
    std::lock_guard<std::mutex> guard(lock_);
    streams_.push_back(stream);
    woken_ = true;
    changed_.notify_all();
}

void StreamThread::Remove(Stream* stream)
{
    stream->Cancel();
    std::unique_lock<std::mutex> guard(lock_);
    // The caller may destroy the stream once this returns, so it waits out a step already running
    // on it.
    changed_.wait(guard, [&] { return busy_ != stream; });
    streams_.erase(std::remove(streams_.begin(), streams_.end(), stream), streams_.end());
}

void StreamThread::Wake()
{
    std::lock_guard<std::mutex> guard(lock_);
    woken_ = true;
    changed_.notify_all();
}

void StreamThread::Run()
{
    platform::SetCurrentThreadName("FmodStream");
    std::unique_lock<std::mutex> guard(lock_);
    while (!quit_) {
        bool worked = false;
        // Indexed, because Add may reallocate the list while the lock is released below.
        for (size_t i = 0; i < streams_.size() && !quit_; ++i) {
            Stream* stream = streams_[i];
            if (stream->IsCancelled()) continue;
            busy_ = stream;
            guard.unlock();
            bool did = stream->Step();
            guard.lock();
            busy_ = nullptr;
            changed_.notify_all();
            worked = worked || did;
        }
        // woken_ catches a wake sent during the pass, which a plain wait would miss.
        if (!worked && !woken_ && !quit_) changed_.wait_for(guard, std::chrono::milliseconds(50));
        woken_ = false;
    }
}

}  // namespace FMOD
