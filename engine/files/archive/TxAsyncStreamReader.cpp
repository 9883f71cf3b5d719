/*
 * Moves bytes from a source stream to one consumer through a ring of buffers filled by a second
 * thread. Run claims a free buffer, fills it without a lock and publishes it by raising
 * filledCount_; Read copies from published buffers and gives each back by raising consumedCount_.
 * Both sides sleep on the same signal when they cannot go on. stopped_ is never cleared once set,
 * and nothing else may move the source while the producer runs.
 */
#include "engine/files/archive/TxAsyncStreamReader.h"

#include <algorithm>
#include <cstring>
#include <new>

// Two buffers are the minimum because WaitForFreeBuffer keeps one back: with a single buffer its
// limit would be 0 and the producer would never get one.
TxAsyncStreamReader::TxAsyncStreamReader(const TxPointer<TxStream>& source, int32_t bufferCount, int32_t bufferSize,
                                         uint64_t startOffset, uint64_t length)
    : bufferCount_(std::max(bufferCount, 2)),
      bufferSize_(std::max(bufferSize, 1)),
      startOffset_(startOffset),
      length_(length),
      source_(source)
{
    if (source_) {
        source_->Seek(startOffset_);
        if (length_ == 0) length_ = source_->GetSize();
    }
    buffers_.reset(new (std::nothrow) Buffer[bufferCount_]);
    storage_.reset(new (std::nothrow) uint8_t[static_cast<size_t>(bufferCount_) * static_cast<size_t>(bufferSize_)]);
    if (!source_ || !buffers_ || !storage_) {
        // Nothing can be read: the reader reports the end at once.
        stopped_ = 1;
        return;
    }
    for (int32_t i = 0; i < bufferCount_; ++i) buffers_[i].data = storage_.get() + static_cast<size_t>(i) * bufferSize_;
    thread_ = TxPointer<TxThread>(new TxThread(this, kProducerStack, TxThread::kKeepPriority, TxString("TxThread")));
    // Without a producer nobody fills the ring, so stopped_ makes Read return 0 instead of
    // sleeping forever.
    if (!thread_ || !thread_->WasStarted()) {
        platform::ScopedLock hold(ringLock_);
        stopped_ = 1;
    }
}

TxAsyncStreamReader::~TxAsyncStreamReader()
{
    // Asks a running producer to stop and waits for its thread to end.
    if (thread_) thread_->Join();
    thread_.Release();
}

void TxAsyncStreamReader::WakeAll()
{
    platform::ScopedLock hold(signalLock_);
    signal_.WakeAll();
}

// ringLock_ is retaken only after signalLock_ is left; taking it earlier would reverse the lock
// order and could deadlock with Stop. The counts may have changed by then, so callers test their
// condition again in a loop.
void TxAsyncStreamReader::SleepOnSignal()
{
    signalLock_.Enter();
    ringLock_.Leave();
    signal_.Sleep(signalLock_, platform::kInfinite);
    signalLock_.Leave();
    ringLock_.Enter();
}

void TxAsyncStreamReader::Stop()
{
    platform::ScopedLock hold(ringLock_);
    stopped_ = 1;
    WakeAll();
}

bool TxAsyncStreamReader::IsRunning()
{
    platform::ScopedLock hold(ringLock_);
    return stopped_ == 0;
}

TxAsyncStreamReader::Buffer* TxAsyncStreamReader::WaitForFreeBuffer()
{
    platform::ScopedLock hold(ringLock_);
    // At most bufferCount - 1 buffers are filled ahead, counting the one the
    // consumer is reading.
    while (filledCount_ - consumedCount_ >= static_cast<uint32_t>(bufferCount_ - 1)) {
        if (stopped_ != 0) return nullptr;
        SleepOnSignal();
    }
    if (stopped_ != 0) return nullptr;
    return &buffers_[filledCount_ % static_cast<uint32_t>(bufferCount_)];
}

TxAsyncStreamReader::Buffer* TxAsyncStreamReader::WaitForFilledBuffer()
{
    platform::ScopedLock hold(ringLock_);
    // stopped_ matters only once the ring is empty, so buffers published before Stop are still
    // delivered.
    while (consumedCount_ >= filledCount_) {
        if (stopped_ != 0) return nullptr;
        SleepOnSignal();
    }
    return &buffers_[consumedCount_ % static_cast<uint32_t>(bufferCount_)];
}

void TxAsyncStreamReader::Run()
{
    for (;;) {
        Buffer* buffer = WaitForFreeBuffer();
        if (buffer == nullptr) break;
        uint64_t at = source_->Tell();
        buffer->sourceOffset = at > startOffset_ ? at - startOffset_ : 0;
        buffer->consumed = 0;
        uint64_t left = length_ > buffer->sourceOffset ? length_ - buffer->sourceOffset : 0;
        uint32_t n = static_cast<uint32_t>(std::min<uint64_t>(left, static_cast<uint32_t>(bufferSize_)));
        buffer->filled = n != 0 ? source_->Read(buffer->data, n) : 0;
        // A source of exactly 131072 bytes fills two buffers of 65536; the third pass gets n = 0,
        // publishes nothing and stops.
        if (buffer->filled != 0) {
            platform::ScopedLock hold(ringLock_);
            // Raising the count hands the buffer to the consumer, so its contents must be complete
            // by now.
            ++filledCount_;
            WakeAll();
        }
        // A short buffer is the last one: the end is marked only after it
        // has been published.
        if (buffer->filled < static_cast<uint32_t>(bufferSize_)) {
            Stop();
            break;
        }
    }
    Stop();
}

uint32_t TxAsyncStreamReader::Read(void* destination, uint32_t count)
{
    if (destination == nullptr) return 0;
    uint32_t copied = 0;
    auto* out = static_cast<uint8_t*>(destination);
    while (copied < count) {
        Buffer* buffer = WaitForFilledBuffer();
        if (buffer == nullptr) return copied;
        uint32_t k = std::min(count - copied, buffer->filled - buffer->consumed);
        std::memcpy(out + copied, buffer->data + buffer->consumed, k);
        copied += k;
        buffer->consumed += k;
        position_ += k;
        if (buffer->consumed == buffer->filled) {
            // Taken before consumedCount_ rises, because the producer may refill this buffer from
            // then on and change filled.
            bool last = buffer->filled < static_cast<uint32_t>(bufferSize_);
            {
                platform::ScopedLock hold(ringLock_);
                ++consumedCount_;
                WakeAll();
            }
            if (last) {
                OnEndOfData();
                return copied;
            }
        }
    }
    return copied;
}
