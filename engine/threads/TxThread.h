// An operating-system thread running the Run operation of a host. The thread
// starts in the constructor; its owner joins, detaches or destroys it through
// the TxPointer that holds it. The thread is named at the OS level (first 15
// bytes) so debuggers and profilers can tell the engine's threads apart.
#pragma once

#include "engine/core/TxReferencedObject.h"
#include "engine/core/TxString.h"
#include "engine/threads/TxIThreadHost.h"
#include "platform/Thread.h"

#include <cstddef>
#include <cstdint>

class TxThread : public TxReferencedObject {
public:
    // Priority -1 leaves the thread at the priority it inherits.
    static constexpr int32_t kKeepPriority = -1;

    // Starts the thread at once. stackBytes is raised by the platform to at
    // least platform::kMinThreadStack; threads that compile shaders or decode
    // images pass platform::kLargeThreadStack. priority is -1 or 0..100.
    TxThread(TxIThreadHost* host, size_t stackBytes, int32_t priority, const TxString& name);
    // Asks a running host to stop and waits for the thread to end.
    ~TxThread() override;

    TxThread(const TxThread&) = delete;
    TxThread& operator=(const TxThread&) = delete;

    // Asks a running host to stop, waits for the thread to end and closes it.
    // Returns true when a thread was joined, false when it was already joined
    // or detached.
    bool Join();
    // Lets the thread run on unowned; a running host is told by OnDetach.
    void Detach();

    // Suspends the calling thread.
    static void Sleep(uint32_t milliseconds);

    // The OS priority level for a priority of 0..100: (4 * priority) / 100 - 2,
    // that is -2 (0..24), -1 (25..49), 0 (50..74), +1 (75..99), +2 (100).
    // -1 (and anything outside 0..100) keeps the inherited priority.
    static int PriorityLevel(int32_t priority);

    size_t GetStackSize() const { return record_.stackSize; }
    int32_t GetPriority() const { return record_.priority; }
    const TxString& GetName() const { return record_.name; }
    // False when the operating system refused to create the thread.
    bool WasStarted() const { return started_; }

private:
    struct Record {
        size_t stackSize;
        int32_t priority;
        platform::ThreadHandle handle;
        TxString name;
    };

    static uint32_t Entry(void* argument);

    TxIThreadHost* host_;  // not owned; null once joined or detached
    Record record_;
    bool started_ = false;
};
