// The library's own thread for streams: opens them (through the file
// callbacks, without blocking the caller) and decodes every open stream
// ahead, so that no decoding runs on the output's thread.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace FMOD {

class Stream;

class StreamThread {
public:
    StreamThread() = default;
    ~StreamThread();
    StreamThread(const StreamThread&) = delete;
    StreamThread& operator=(const StreamThread&) = delete;

    void Start();
    // Ends the thread; streams still listed are left alone.
    void Stop();

    void Add(Stream* stream);
    // Cancels the stream and returns once the thread no longer works on it.
    void Remove(Stream* stream);
    // Any thread: there may be work (room in a ring, a seek, a new stream).
    void Wake();

private:
    void Run();

    std::mutex lock_;
    std::condition_variable changed_;
    std::vector<Stream*> streams_;
    Stream* busy_ = nullptr;
    bool woken_ = false;
    bool quit_ = false;
    std::thread thread_;
};

}  // namespace FMOD
