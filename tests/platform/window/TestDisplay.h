// An X server of the test's own: Xvfb on a display number it picks itself
// (-displayfd), started on first use and stopped when the test program
// ends. Tests that need a display call RequireTestDisplay() and skip when
// Xvfb is not installed. A test that takes the server away from a program
// makes a private one (Server's constructor) and kills it.
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <dlfcn.h>
#include <cstdlib>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testdisplay {

class Server {
public:
    static Server& Get()
    {
        static Server server;
        return server;
    }

    // Starts a server of its own (see Get for the shared one).
    Server()
    {
        Start();
        KeepSoftwareDriverLoaded();
    }
    ~Server() { Stop(); }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // ":N", or empty when no server could be started.
    const std::string& Name() const { return name_; }

    // Ends the server at once, as a crash would: its clients lose their
    // connections without a word.
    void Kill()
    {
        if (pid_ > 0) kill(pid_, SIGKILL);
        Stop();
    }

private:
    // Mesa's software driver keeps process-wide tables (the blitter's and
    // the shader compiler's) that stay reachable only while the driver is
    // mapped; it is unloaded when the display closes, after which the leak
    // checker reports them. Kept loaded, they are reachable to the end.
    static void KeepSoftwareDriverLoaded()
    {
        for (const char* path : {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "/usr/lib/dri/swrast_dri.so"})
            if (dlopen(path, RTLD_LAZY | RTLD_NODELETE) != nullptr) return;
    }

    void Start()
    {
        if (access("/usr/bin/Xvfb", X_OK) != 0) return;
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            // The server goes when the test program goes, even on a crash.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
                  "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        if (pid_ < 0) {
            close(fds[0]);
            return;
        }
        // The server writes its display number once it accepts connections.
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) {
            Stop();
            return;
        }
        name_ = ":" + number;
    }

    void Stop()
    {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {}
        pid_ = -1;
    }

    pid_t pid_ = -1;
    std::string name_;
};

// The display's name, after pointing DISPLAY at it; empty when there is none.
inline std::string UseTestDisplay()
{
    const std::string& name = Server::Get().Name();
    if (!name.empty()) setenv("DISPLAY", name.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    return name;
}

}  // namespace testdisplay

// Skips the calling test when no display can be had.
#define REQUIRE_TEST_DISPLAY()                                                              \
    do {                                                                                    \
        if (testdisplay::UseTestDisplay().empty()) GTEST_SKIP() << "Xvfb is not available"; \
    } while (0)
