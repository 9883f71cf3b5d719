#include "engine/threads/ServiceCommandQueue.h"

#include "engine/threads/TxPowerOfTwo.h"
#include "platform/Clock.h"

namespace {

constexpr int64_t kClosed = -1;
// One slot stays free, so a usable ring needs two; the largest keeps the
// indices positive.
constexpr uint32_t kMinSize = 2;
constexpr uint32_t kMaxSize = 1u << 30;

uint32_t RingSize(int32_t capacity)
{
    uint32_t request = capacity < static_cast<int32_t>(kMinSize) ? kMinSize : static_cast<uint32_t>(capacity);
    if (request > kMaxSize) request = kMaxSize;
    return TxRoundUpPowerOfTwo(request);
}

}  // namespace

ServiceCommandQueue::ServiceCommandQueue(const TxString&, int32_t capacity)
{
    uint32_t size = RingSize(capacity);
    slots_ = std::make_unique<std::atomic<TxServiceCommandBase*>[]>(size);
    for (uint32_t i = 0; i < size; ++i) slots_[i].store(nullptr, std::memory_order_relaxed);
    mask_ = static_cast<int64_t>(size) - 1;
}

ServiceCommandQueue::~ServiceCommandQueue()
{
    for (int64_t i = 0; i <= mask_; ++i) {
        TxServiceCommandBase* command = slots_[i].exchange(nullptr);
        if (command != nullptr) command->Release();
    }
}

int32_t ServiceCommandQueue::Count() const
{
    int64_t write = writeIndex_.load();
    if (write < 0) return 0;
    return static_cast<int32_t>(write - readIndex_.load());
}

void ServiceCommandQueue::Push(TxServiceCommandBase* command)
{
    if (command == nullptr) return;
    for (;;) {
        int64_t index = writeIndex_.load();
        if (index == kClosed) break;
        if (index - readIndex_.load() >= mask_) {
            WakeConsumer();  // full: wait for the consumer
            platform::Sleep(1);
            continue;
        }
        if (!writeIndex_.compare_exchange_strong(index, index + 1)) continue;
        if (writeIndex_.load() == kClosed) break;
        slots_[index & mask_].store(command);
        return;
    }
    // Closed: nobody will run it, and a heap command would be lost for good.
    command->Release();
}

TxServiceCommandBase* ServiceCommandQueue::Ready() const
{
    int64_t read = readIndex_.load();
    int64_t write = writeIndex_.load();
    if (write < 0 || read == write) return nullptr;
    return slots_[read & mask_].load();
}

bool ServiceCommandQueue::WaitForCommand(int32_t mode)
{
    platform::ScopedLock guard(lock_);
    consumerWaiting_.store(1);
    bool ready = false;
    for (int32_t sleeps = 0;; ++sleeps) {
        if (IsClosed()) break;
        if (Ready() != nullptr) {
            ready = true;
            break;
        }
        if (mode >= 0 && sleeps >= mode) break;
        commandReady_.Sleep(lock_, 1);
    }
    consumerWaiting_.store(0);
    return ready;
}

void ServiceCommandQueue::WakeConsumer()
{
    // A consumer that is not seen waiting here is executing, and wakes the
    // drain waiters itself once it finds the ring empty.
    if (consumerWaiting_.load() == 0) return;
    platform::ScopedLock guard(lock_);
    commandReady_.WakeAll();
}

void ServiceCommandQueue::WakeDrainWaiters()
{
    if (drainWaiters_.load() == 0) return;
    platform::ScopedLock guard(lock_);
    drained_.WakeAll();
}

bool ServiceCommandQueue::Drained() const
{
    const int64_t write = writeIndex_.load();
    return write < 0 || (write == readIndex_.load() && inFlight_.load() == nullptr);
}

void ServiceCommandQueue::ExecuteOne()
{
    int64_t read = readIndex_.load();
    TxServiceCommandBase* command = slots_[read & mask_].load();
    // In flight before the read index moves, cleared only after Release, so a
    // waiter that sees read == write and nothing in flight knows that every
    // command before has been released.
    inFlight_.store(command);
    slots_[read & mask_].store(nullptr);
    readIndex_.store(read + 1);
    command->Execute();
    command->Release();
    inFlight_.store(nullptr);
    if (readIndex_.load() == writeIndex_.load()) WakeDrainWaiters();
}

void ServiceCommandQueue::Drain(int32_t mode)
{
    const int64_t stop = mode == 0 ? writeIndex_.load() : kClosed;
    while (!IsClosed()) {
        if (Ready() == nullptr) {
            if (mode == 0) return;
            if (!WaitForCommand(mode)) return;
        }
        ExecuteOne();
        if (readIndex_.load() == stop) return;
    }
}

bool ServiceCommandQueue::ExecuteNext(int32_t wait)
{
    if (IsClosed()) return false;
    if (Ready() == nullptr) {
        if (wait == 0) return false;
        if (!WaitForCommand(wait)) return false;
    }
    ExecuteOne();
    return true;
}

void ServiceCommandQueue::Close()
{
    int64_t index = writeIndex_.load();
    while (index != kClosed && !writeIndex_.compare_exchange_weak(index, kClosed)) {}
    platform::ScopedLock guard(lock_);
    commandReady_.WakeAll();
    drained_.WakeAll();
}

void ServiceCommandQueue::WaitUntilDrained()
{
    if (Drained()) return;
    // A consumer between two of its 1 ms looks runs the rest at once.
    WakeConsumer();
    platform::ScopedLock guard(lock_);
    drainWaiters_.fetch_add(1);
    // Counted as waiting before the last look: a release after it sees the
    // count and wakes this thread, which it can only do once it sleeps.
    while (!Drained()) drained_.Sleep(lock_, platform::kInfinite);
    drainWaiters_.fetch_sub(1);
}
