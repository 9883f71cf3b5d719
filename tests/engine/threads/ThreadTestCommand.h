// A test command that logs its executions and releases, with an optional
// action run on execution.
#pragma once

#include "engine/threads/TxServiceCommandBase.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <new>
#include <vector>

// Commands on one thread and the test on another share this log, so the mutex guards the vector
// while the counter is atomic and needs no lock. It must outlive every command created with it.
struct QueueLog {
    void Executed(int label)
    {
        std::lock_guard<std::mutex> lock(mutex);
        executed.push_back(label);
    }
    // Returns a copy taken under the lock, so the caller can compare it while commands keep
    // appending.
    std::vector<int> Executed()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return executed;
    }

    std::mutex mutex;
    std::vector<int> executed;
    std::atomic<int> released{0};
};

class LoggedCommand final : public TxServiceCommandBase {
public:
    static LoggedCommand* Create(QueueLog& log, int label, std::function<void()> action = {})
    {
        return ::new (::operator new(sizeof(LoggedCommand))) LoggedCommand(log, label, std::move(action));
    }

    // Answers "not done" for the first `unfinished` executions.
    void SetUnfinished(int unfinished) { unfinished_ = unfinished; }

    bool Execute() override
    {
        log_.Executed(label_);
        if (action_) action_();
        // With unfinished_ at 2, three calls answer false, false, true.
        return ++executions_ > unfinished_;
    }

    void Release() override
    {
        // The reference is copied out first because log_ dies with the object. Counting comes
        // last, so whoever sees the count knows the memory is already returned.
        QueueLog& log = log_;
        this->~LoggedCommand();
        ::operator delete(static_cast<void*>(this));
        ++log.released;
    }

private:
    LoggedCommand(QueueLog& log, int label, std::function<void()> action)
        : log_(log), label_(label), action_(std::move(action))
    {
    }
    ~LoggedCommand() override = default;

    QueueLog& log_;
    int label_;
    std::function<void()> action_;
    int unfinished_ = 0;
    int executions_ = 0;
};
