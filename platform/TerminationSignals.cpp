/*
 * Carries a signal out of its handler through a pipe: the handler writes one byte, and a watcher
 * thread blocked on the read end then runs the callback as ordinary code. Starting makes the pipe
 * and watcher before installing the handlers; stopping restores the old actions first and closes
 * the pipe last. An open read end marks the watch as running.
 */
#include "platform/TerminationSignals.h"

#include "platform/Thread.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr char kSignalled = 's';
constexpr char kStop = 'q';
constexpr int kSignals[] = {SIGINT, SIGTERM};

int g_pipe[2] = {-1, -1};
void (*g_onSignal)() = nullptr;
ThreadHandle g_watcher;
struct sigaction g_previous[2];

// Async-signal-safe: one write on a non-blocking pipe.
void OnSignal(int)
{
    // The interrupted code may be about to test errno.
    const int saved = errno;
    const char byte = kSignalled;
    [[maybe_unused]] ssize_t written = write(g_pipe[1], &byte, 1);
    errno = saved;
}

uint32_t Watch(void*)
{
    for (;;) {
        char byte = 0;
        const ssize_t got = read(g_pipe[0], &byte, 1);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0 || byte == kStop) return 0;
        g_onSignal();
    }
}

void ClosePipe()
{
    for (int& fd : g_pipe) {
        if (fd >= 0) close(fd);
        fd = -1;
    }
}

}  // namespace

bool StartTerminationWatch(void (*onSignal)())
{
    if (onSignal == nullptr || g_pipe[0] >= 0) return false;
    if (pipe2(g_pipe, O_CLOEXEC) != 0) return false;
    // Only the write end is non-blocking: a full pipe must not stall the handler, while the
    // watcher has to sleep in read.
    fcntl(g_pipe[1], F_SETFL, fcntl(g_pipe[1], F_GETFL) | O_NONBLOCK);
    g_onSignal = onSignal;
    if (!StartThread(g_watcher, &Watch, nullptr, kMinThreadStack, "SignalWatch")) {
        ClosePipe();
        return false;
    }
    struct sigaction action {};
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 2; ++i) sigaction(kSignals[i], &action, &g_previous[i]);
    return true;
}

void StopTerminationWatch()
{
    if (g_pipe[0] < 0) return;
    for (int i = 0; i < 2; ++i) sigaction(kSignals[i], &g_previous[i], nullptr);
    // The stop byte queues behind earlier signal bytes, so the callback still runs for those
    // before the watcher ends.
    const char byte = kStop;
    while (write(g_pipe[1], &byte, 1) < 0 && errno == EAGAIN) {
        // The watcher empties the pipe; let it.
        usleep(1000);
    }
    // The callback must not call this function, or the watcher would be joining itself.
    JoinThread(g_watcher);
    ClosePipe();
    g_onSignal = nullptr;
}

}  // namespace platform
