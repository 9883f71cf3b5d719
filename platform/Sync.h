// Locks, condition variables and counting semaphores shared by every engine
// class. The critical section is re-entrant: the owning thread may enter it
// again (a mount takes its own lock from inside calls that already hold it).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace platform {

// Infinite timeout for every wait that takes milliseconds.
constexpr int32_t kInfinite = -1;

class CriticalSection {
public:
    CriticalSection() = default;
    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;

    void Enter() { mutex_.lock(); }
    void Leave() { mutex_.unlock(); }
    bool TryEnter() { return mutex_.try_lock(); }

    // BasicLockable, so std::lock_guard and condition variables accept it.
    void lock() { Enter(); }
    void unlock() { Leave(); }
    bool try_lock() { return TryEnter(); }

private:
    std::recursive_mutex mutex_;
};

// Enters a critical section for the lifetime of the guard.
class ScopedLock {
public:
    explicit ScopedLock(CriticalSection& cs) : cs_(cs) { cs_.Enter(); }
    ~ScopedLock() { cs_.Leave(); }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

private:
    CriticalSection& cs_;
};

// Condition variable used with a CriticalSection held exactly once by the
// waiting thread.
class ConditionVariable {
public:
    // Releases cs, waits for a wake-up or the timeout, re-enters cs.
    // Returns false when the wait timed out.
    bool Sleep(CriticalSection& cs, int32_t milliseconds);
    void Wake() { cv_.notify_one(); }
    void WakeAll() { cv_.notify_all(); }

private:
    std::condition_variable_any cv_;
};

// Counting semaphore with an upper bound on its count.
class Semaphore {
public:
    explicit Semaphore(int32_t initial = 0, int32_t maximum = 0x7FFFFFFF);
    Semaphore(const Semaphore&) = delete;
    Semaphore& operator=(const Semaphore&) = delete;

    // Takes one count, waiting at most `milliseconds` (kInfinite: forever).
    // Returns false on timeout.
    bool Wait(int32_t milliseconds);
    // Adds `count`; fails without change when the maximum would be passed.
    bool Release(int32_t count = 1);
    int32_t Count();

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    int32_t count_;
    int32_t maximum_;
};

}  // namespace platform
