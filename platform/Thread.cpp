/*
 * Wraps pthreads so that a new thread prepares itself before its body runs. StartThread packs the
 * request into a heap record, and Trampoline, on the new thread, applies name, priority and random
 * seed, enters the CPU-time table, runs the body and cleans up. The handle's valid flag tells
 * whether a join or detach is still due; either one clears it.
 */
#include "platform/Thread.h"

#include "platform/CRand.h"
#include "platform/Clock.h"
#include "platform/ThreadCpuTime.h"

#include <SDL2/SDL_thread.h>

#include <cstring>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

namespace {

// On the heap because StartThread may return before the new thread reads it. Trampoline frees it,
// or StartThread when creation fails.
struct StartRecord {
    ThreadEntry entry;
    void* argument;
    char name[16];
    int priorityLevel;
};

void* Trampoline(void* raw)
{
    StartRecord* record = static_cast<StartRecord*>(raw);
    if (record->name[0] != '\0') pthread_setname_np(pthread_self(), record->name);
    // Linux applies this to the single thread whose id is given. Level 2 becomes nice -10, level
    // -2 becomes 10.
    if (record->priorityLevel != kKeepPriority)
        setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), -5 * record->priorityLevel);
    CSrand(static_cast<uint32_t>(TimeNow()));
    // Copied out so that the record can be freed before a body that may run for long.
    ThreadEntry entry = record->entry;
    void* argument = record->argument;
    EnterThreadTable(record->name);
    delete record;
    uint32_t code = entry(argument);
    LeaveThreadTable();
    // SDL keeps a block for each thread that made a call recording
    // per-thread state (the current OpenGL context, the last error), and
    // frees it by itself only for the threads it started.
    SDL_TLSCleanup();
    // The exit code travels inside the pointer value; JoinThread narrows it back to 32 bits.
    return reinterpret_cast<void*>(static_cast<uintptr_t>(code));
}

}  // namespace

bool StartThread(ThreadHandle& handle, ThreadEntry entry, void* argument, size_t stackBytes, const char* name,
                 int priorityLevel)
{
    handle.valid = false;
    if (stackBytes == 0) stackBytes = kDefaultThreadStack;
    if (stackBytes < kMinThreadStack) stackBytes = kMinThreadStack;

    StartRecord* record = new StartRecord;
    record->entry = entry;
    record->argument = argument;
    record->priorityLevel = priorityLevel;
    std::memset(record->name, 0, sizeof record->name);
    if (name) std::strncpy(record->name, name, 15);

    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, stackBytes);
    int rc = pthread_create(&handle.thread, &attr, Trampoline, record);
    pthread_attr_destroy(&attr);
    if (rc != 0) {
        delete record;
        return false;
    }
    // The new thread may already be running here, so its body cannot rely on this flag being set.
    handle.valid = true;
    return true;
}

bool JoinThread(ThreadHandle& handle, uint32_t* exitCode)
{
    if (!handle.valid) return false;
    void* result = nullptr;
    pthread_join(handle.thread, &result);
    handle.valid = false;
    if (exitCode) *exitCode = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(result));
    return true;
}

void DetachThread(ThreadHandle& handle)
{
    if (!handle.valid) return;
    pthread_detach(handle.thread);
    handle.valid = false;
}

void SetCurrentThreadName(const char* name)
{
    char buf[16];
    std::memset(buf, 0, sizeof buf);
    // Zero fill plus a 15-byte copy guarantees the terminator; pthread_setname_np rejects longer
    // names instead of cutting them.
    if (name) std::strncpy(buf, name, 15);
    pthread_setname_np(pthread_self(), buf);
}

uint64_t CurrentThreadId() { return static_cast<uint64_t>(syscall(SYS_gettid)); }

}  // namespace platform
