// A read-ahead stream: a producer thread of its own reads a source stream
// into a ring of buffers while one consumer reads from the ring, so that
// many small reads (a directory parsed 4 and 8 bytes at a time) turn into
// large reads of the source on another thread. The reader only moves
// forward: Seek is ignored.
//
// Exactly two threads use a reader: its producer and one consumer. The
// buffers from `consumedCount_` up to (not including) `filledCount_` belong
// to the consumer, every other buffer to the producer, so buffer contents
// need no lock. Lock order: `ringLock_`, then `signalLock_`; every wake-up is
// issued under `signalLock_`, and a sleeper takes `signalLock_` before it
// leaves `ringLock_`, so no wake-up is lost.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/files/TxStream.h"
#include "engine/threads/TxIThreadHost.h"
#include "engine/threads/TxThread.h"
#include "platform/Sync.h"

#include <cstdint>
#include <memory>

class TxAsyncStreamReader : public TxStream, public TxIThreadHost {
public:
    // The producer thread's requested stack.
    static constexpr size_t kProducerStack = 1048576;

    // Reads `length` bytes of source from `startOffset` (length 0: the
    // source's whole size) into bufferCount buffers of bufferSize bytes, and
    // starts the producer. At least 2 buffers of at least 1 byte are used.
    TxAsyncStreamReader(const TxPointer<TxStream>& source, int32_t bufferCount, int32_t bufferSize,
                        uint64_t startOffset, uint64_t length);
    // Stops and joins the producer.
    ~TxAsyncStreamReader() override;

    // Copies up to count bytes, waiting for the producer as needed; returns
    // fewer (0 at the end) only once the data has ended.
    uint32_t Read(void* destination, uint32_t count) override;
    uint32_t Write(const void* source, uint32_t count) override { return 0; }
    uint64_t GetSize() override { return length_; }
    void Seek(uint64_t position) override {}
    // Bytes delivered to the consumer so far.
    uint64_t Tell() override { return position_; }
    bool WaitUntilReady() override { return true; }

    // Tells the producer to finish and wakes both sides.
    virtual void Stop();
    // Called once the consumer has used up the last buffer of the source.
    virtual void OnEndOfData() {}

    // The producer's body and stop protocol.
    void Run() override;
    void RequestStop() override { Stop(); }
    bool IsRunning() override;

private:
    struct Buffer {
        uint64_t sourceOffset = 0;  // position of the first byte, from startOffset
        uint32_t filled = 0;        // bytes the producer put in
        uint32_t consumed = 0;      // bytes the consumer took out
        uint8_t* data = nullptr;
    };

    // The next buffer the producer may fill, or null once stopped.
    Buffer* WaitForFreeBuffer();
    // The next buffer holding data for the consumer, or null once the data
    // has ended.
    Buffer* WaitForFilledBuffer();
    // Called with `ringLock_` held once; sleeps until woken.
    void SleepOnSignal();
    void WakeAll();

    platform::CriticalSection ringLock_;
    int32_t bufferCount_;
    int32_t bufferSize_;
    uint64_t startOffset_;
    uint64_t length_;
    uint32_t filledCount_ = 0;
    uint32_t consumedCount_ = 0;
    uint64_t position_ = 0;
    TxPointer<TxStream> source_;
    TxPointer<TxThread> thread_;
    std::unique_ptr<Buffer[]> buffers_;
    std::unique_ptr<uint8_t[]> storage_;
    platform::CriticalSection signalLock_;
    platform::ConditionVariable signal_;
    int32_t stopped_ = 0;
};
