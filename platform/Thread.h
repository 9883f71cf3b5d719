// Operating-system threads. Every thread gets a stack of at least
// kMinThreadStack bytes (glibc carves thread-local storage out of the stack,
// so the small stacks of the original platform are not enough), an OS-level
// name (cut to 15 bytes), and the C library's random generator seeded with
// the current time before its body runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <pthread.h>

namespace platform {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr size_t kMinThreadStack = 1024 * 1024;
#else
constexpr size_t kMinThreadStack = 256 * 1024;
#endif
// Stack for threads that compile shaders, decode images or run the game.
constexpr size_t kLargeThreadStack = 1024 * 1024;
// Stack used when a caller asks for the platform default (size 0).
constexpr size_t kDefaultThreadStack = 1024 * 1024;

using ThreadEntry = uint32_t (*)(void* argument);

struct ThreadHandle {
    pthread_t thread{};
    bool valid = false;
};

// Leaves the new thread at the priority it inherits.
constexpr int kKeepPriority = 0x7FFF;

// Starts a thread running entry(argument). priorityLevel is a Win32-style
// level (-2 lowest .. +2 highest) that the new thread applies to itself as a
// nice value (five nice steps a level) before its body runs; raising needs
// privileges and its failure is ignored. Returns false when the thread could
// not be created.
bool StartThread(ThreadHandle& handle, ThreadEntry entry, void* argument, size_t stackBytes, const char* name,
                 int priorityLevel = kKeepPriority);

// Waits for the thread to end and releases the handle; returns true when a
// thread was joined.
bool JoinThread(ThreadHandle& handle, uint32_t* exitCode = nullptr);

// Releases the handle without waiting; the thread runs on.
void DetachThread(ThreadHandle& handle);

// Names the calling thread at the OS level (first 15 bytes).
void SetCurrentThreadName(const char* name);

// An id of the calling thread, stable while it lives.
uint64_t CurrentThreadId();

}  // namespace platform
