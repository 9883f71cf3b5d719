/*
 * Builds timed waits on the standard condition variables, a negative timeout meaning no limit, and
 * a semaphore whose count changes only under its mutex.
 */
#include "platform/Sync.h"

#include <chrono>

namespace platform {

bool ConditionVariable::Sleep(CriticalSection& cs, int32_t milliseconds)
{
    if (milliseconds < 0) {
        // The wait unlocks cs one level only, so a second level would keep other threads out. It
        // may also wake spuriously: callers recheck their condition.
        cv_.wait(cs);
        return true;
    }
    return cv_.wait_for(cs, std::chrono::milliseconds(milliseconds)) == std::cv_status::no_timeout;
}

Semaphore::Semaphore(int32_t initial, int32_t maximum) : count_(initial < 0 ? 0 : initial), maximum_(maximum) {}

bool Semaphore::Wait(int32_t milliseconds)
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (milliseconds == 0) {
        // A poll: no timed wait (and no clock reading) when nothing is there.
        if (count_ <= 0) return false;
    } else if (milliseconds < 0) {
        cv_.wait(lock, [this] { return count_ > 0; });
    } else if (!cv_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return count_ > 0; })) {
        return false;
    }
    --count_;
    return true;
}

bool Semaphore::Release(int32_t count)
{
    if (count <= 0) return false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Compared by subtraction because count_ + count could overflow. With maximum 10 and count
        // 8, releasing 3 fails since 3 > 2.
        if (count > maximum_ - count_) return false;
        count_ += count;
    }
    if (count == 1) cv_.notify_one();
    else cv_.notify_all();
    return true;
}

int32_t Semaphore::Count()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return count_;
}

}  // namespace platform
