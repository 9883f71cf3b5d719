// The base of every service command: a small object carrying a deferred call,
// placed in memory of its own allocator (the heap, or a frame's block), pushed
// on a ServiceCommandQueue and executed, then released, by the queue's
// consumer. A command is owned by the queue from the push until Release.
//
// Commands are never deleted: Release destroys the command in place and hands
// its memory back to the allocator that made it. The destructor is protected
// and operator delete is not reachable, so `delete command` does not compile;
// should a derived class still delete itself, the program stops with a clear
// message instead of giving allocator memory to the wrong heap.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>

class TxServiceCommandBase {
public:
    TxServiceCommandBase(const TxServiceCommandBase&) = delete;
    TxServiceCommandBase& operator=(const TxServiceCommandBase&) = delete;

    // Performs the call; true means done (the queue ignores the answer).
    virtual bool Execute() = 0;
    // Destroys the command and gives its memory back to its allocator.
    virtual void Release() = 0;

protected:
    TxServiceCommandBase() = default;
    // Destroys in place only.
    virtual ~TxServiceCommandBase() = default;

    static void operator delete(void*) noexcept { DeletedByMistake(); }
    static void operator delete(void*, std::size_t) noexcept { DeletedByMistake(); }

private:
    [[noreturn]] static void DeletedByMistake()
    {
        std::fputs("fatal: a service command was deleted; commands end through Release\n", stderr);
        std::abort();
    }
};
