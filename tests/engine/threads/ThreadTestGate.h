// Test helpers: a gate that threads wait on until the test opens it, and a
// counter that a test can wait on. Waits are bounded so a broken build fails
// instead of hanging.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class ThreadTestGate {
public:
    void Open()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            open_ = true;
        }
        cv_.notify_all();
    }

    // Waits until the gate is open; false after the bound.
    bool Wait(int milliseconds = 5000)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return cv_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return open_; });
    }

    bool IsOpen()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return open_;
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool open_ = false;
};

// Polls until condition() holds; false after the bound. For states that the
// code under test reaches on another thread without telling anyone.
template <class Condition>
bool WaitUntil(Condition condition, int milliseconds = 60000)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

class ThreadTestCounter {
public:
    void Add(int n = 1)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            value_ += n;
        }
        cv_.notify_all();
    }

    int Get()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return value_;
    }

    // Waits until the value reaches at least target; false after the bound.
    bool WaitFor(int target, int milliseconds = 5000)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return cv_.wait_for(lock, std::chrono::milliseconds(milliseconds), [&] { return value_ >= target; });
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    int value_ = 0;
};
