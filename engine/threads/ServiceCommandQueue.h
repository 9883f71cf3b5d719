// A ring of service commands with any number of producers and exactly one
// consumer, which executes and releases the commands in push order.
// Producers claim a slot by compare-exchange on the write index and then
// store their command, without a lock; the consumer reads without a lock too.
// The lock and the two condition variables only serve threads that wait: a
// consumer waiting for a command (it looks again every 1 ms, so a push never
// waits for it), and threads waiting for the consumer to catch up
// (WaitUntilDrained), which first wake a waiting consumer so that the rest
// runs at once. A drain waiter says that it waits (a counter) under the lock
// before it looks at the ring a last time and sleeps; the consumer releases
// a command first and then looks at the counter, and only when someone waits
// does it take the lock and wake them. So the wake-up cannot fall between a
// waiter's last look and its sleep, and a release that nobody waits for
// takes no lock.
//
// Slot protocol: a free slot is null. The consumer treats the queue as empty
// while readIndex == writeIndex or while the slot at readIndex is still null
// (claimed, not yet filled). One slot always stays free, so a ring of size n
// holds at most n - 1 commands.
//
// The indices count up for good (64-bit) and are masked only to pick a slot.
// A producer that stalls between reading the indices and claiming its slot
// therefore can never claim a write index that other producers have since
// used a full lap later, which would make a full ring look empty.
#pragma once

#include "engine/core/TxReferencedObject.h"
#include "engine/core/TxString.h"
#include "engine/threads/TxServiceCommandBase.h"
#include "platform/Sync.h"

#include <atomic>
#include <cstdint>
#include <memory>

class ServiceCommandQueue : public TxReferencedObject {
public:
    // The capacity is rounded up to a power of two (at least 2); the name
    // only identifies the queue to a reader of the code and is not kept.
    ServiceCommandQueue(const TxString& name, int32_t capacity);
    // Releases, without executing them, the commands still in the ring. The
    // owner of a command allocator that is recycled as a whole (a frame's
    // block) lets go of the queue before it frees that block.
    ~ServiceCommandQueue() override;
    ServiceCommandQueue(const ServiceCommandQueue&) = delete;
    ServiceCommandQueue& operator=(const ServiceCommandQueue&) = delete;

    // Queues a command (any thread); while the ring is full it wakes the
    // consumer and waits in 1 ms sleeps. On a closed queue the command is
    // released without running.
    void Push(TxServiceCommandBase* command);

    // Consumer: executes queued commands. mode 0 runs exactly the commands
    // queued (and stored) when it was called, and returns; -1 runs commands
    // until the queue is closed; n > 0 runs commands until none came for n
    // sleeps of 1 ms.
    void Drain(int32_t mode);

    // Consumer: executes one command; wait 0 does not wait, -1 waits in
    // sleeps of at most 1 ms until a command is ready or the queue is closed,
    // n > 0 waits at most n such sleeps. A drain waiter or the close ends a
    // sleep early. Answers whether a command was executed.
    bool ExecuteNext(int32_t wait);

    // Owner: closes the queue for good. Later pushes are released unrun;
    // Drain, ExecuteNext and WaitUntilDrained return (waiting ones are
    // woken).
    void Close();

    // Any thread but the consumer: returns once everything pushed before the
    // call has been executed and released, or the queue is closed; woken by
    // the consumer's release of the last command.
    void WaitUntilDrained();

    // Whether the consumer sleeps waiting for a command, and how many
    // threads sleep in WaitUntilDrained (for a caller that orders its work
    // by them, such as a test).
    bool ConsumerWaiting() const { return consumerWaiting_.load() != 0; }
    int32_t DrainWaiters() const { return drainWaiters_.load(); }

    bool IsClosed() const { return writeIndex_.load() < 0; }
    // The ring's size; it holds at most Size() - 1 commands.
    int32_t Size() const { return static_cast<int32_t>(mask_ + 1); }
    // Commands claimed and not yet taken by the consumer.
    int32_t Count() const;

private:
    // The command at readIndex when one is ready, else null.
    TxServiceCommandBase* Ready() const;
    // Waits per mode (-1, or n > 0 sleeps of 1 ms) until a command is ready;
    // false when the wait ran out or the queue was closed.
    bool WaitForCommand(int32_t mode);
    // Wakes the threads in WaitUntilDrained, when there are any.
    void WakeDrainWaiters();
    // Wakes the consumer when it waits for a command.
    void WakeConsumer();
    // The ring holds nothing claimed, and no command is executing.
    bool Drained() const;
    // Takes the command at readIndex, executes and releases it.
    void ExecuteOne();

    std::unique_ptr<std::atomic<TxServiceCommandBase*>[]> slots_;
    std::atomic<TxServiceCommandBase*> inFlight_{nullptr};
    int64_t mask_;
    std::atomic<int64_t> readIndex_{0};
    std::atomic<int64_t> writeIndex_{0};  // -1 once closed
    std::atomic<int32_t> consumerWaiting_{0};
    std::atomic<int32_t> drainWaiters_{0};
    platform::CriticalSection lock_;
    platform::ConditionVariable drained_;
    platform::ConditionVariable commandReady_;
};
