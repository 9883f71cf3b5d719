// A program started by a test, in a process group of its own, with its
// standard output and error collected. Waits end on what the program does
// (a text it writes, its end), never on elapsed time; the limits are only
// deadlines for a program that hangs. When one passes, Describe() tells what
// the program was doing: its output so far and, when gdb is installed, where
// each of its threads was.
#pragma once

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace programrun {

// Generous: the sanitizer build on a loaded machine is slow to start.
constexpr std::chrono::seconds kLimit{60};

struct Options {
    std::vector<std::string> arguments;  // the program's path first
    std::string workingDirectory;
    // Variables set (with a value) or removed (without) on top of the test's
    // own environment.
    std::map<std::string, std::optional<std::string>> environment;
};

class ProgramRun {
public:
    explicit ProgramRun(const Options& options) { Start(options); }

    ~ProgramRun()
    {
        if (pid_ > 0 && !Ended()) {
            kill(-pid_, SIGKILL);
            kill(pid_, SIGKILL);
        }
        if (waiter_.joinable()) waiter_.join();
        if (reader_.joinable()) reader_.join();
    }

    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }

    // Waits until standard output (or error) holds the text; false when the
    // program ended or the limit passed first.
    bool WaitForOutput(const std::string& text, bool onError = false, std::chrono::seconds limit = kLimit)
    {
        std::unique_lock<std::mutex> lock(lock_);
        const auto found = [&] { return (onError ? err_ : out_).find(text) != std::string::npos; };
        changed_.wait_until(lock, std::chrono::steady_clock::now() + limit,
                            [&] { return found() || (ended_ && outputClosed_); });
        if (found()) return true;
        if (!ended_) CaptureStacks(lock);
        return false;
    }

    // Waits until standard output holds the text at least count times;
    // false when the program ended or the limit passed first.
    bool WaitForOutputCount(const std::string& text, size_t count, std::chrono::seconds limit = kLimit)
    {
        return WaitForAnyOutputCount({{text, count}}, limit);
    }

    // Waits until standard output holds one of the texts at least as many
    // times as its count; false when the program ended or the limit passed
    // first.
    bool WaitForAnyOutputCount(const std::vector<std::pair<std::string, size_t>>& wanted,
                               std::chrono::seconds limit = kLimit)
    {
        std::unique_lock<std::mutex> lock(lock_);
        const auto enough = [&] {
            for (const auto& [text, count] : wanted) {
                size_t seen = 0;
                for (size_t at = out_.find(text); at != std::string::npos && seen < count;
                     at = out_.find(text, at + text.size()))
                    ++seen;
                if (seen >= count) return true;
            }
            return false;
        };
        changed_.wait_until(lock, std::chrono::steady_clock::now() + limit,
                            [&] { return enough() || (ended_ && outputClosed_); });
        if (enough()) return true;
        if (!ended_) CaptureStacks(lock);
        return false;
    }

    // How many times standard output holds the text so far.
    size_t OutputCount(const std::string& text) const
    {
        std::lock_guard<std::mutex> guard(lock_);
        size_t count = 0;
        for (size_t at = out_.find(text); at != std::string::npos; at = out_.find(text, at + text.size())) ++count;
        return count;
    }

    // Waits for the end and for the last of its output; false when the
    // limit passed first (the program is then killed, after its stacks were
    // taken).
    bool WaitForExit(std::chrono::seconds limit = kLimit)
    {
        std::unique_lock<std::mutex> lock(lock_);
        const auto deadline = std::chrono::steady_clock::now() + limit;
        if (changed_.wait_until(lock, deadline, [&] { return ended_ && outputClosed_; })) return true;
        if (!ended_) {
            CaptureStacks(lock);
            lock.unlock();
            kill(-pid_, SIGKILL);
            kill(pid_, SIGKILL);
            lock.lock();
            changed_.wait(lock, [&] { return ended_; });
        }
        return false;
    }

    // The wait status (valid once ended).
    int Status() const
    {
        std::lock_guard<std::mutex> guard(lock_);
        return status_;
    }
    bool ExitedWith(int code) const
    {
        const int status = Status();
        return Ended() && WIFEXITED(status) && WEXITSTATUS(status) == code;
    }
    bool Ended() const
    {
        std::lock_guard<std::mutex> guard(lock_);
        return ended_;
    }

    std::string Out() const
    {
        std::lock_guard<std::mutex> guard(lock_);
        return out_;
    }
    std::string Err() const
    {
        std::lock_guard<std::mutex> guard(lock_);
        return err_;
    }

    void Signal(int signal) { kill(pid_, signal); }
    // As a terminal does for its foreground job (Ctrl-C).
    void SignalGroup(int signal) { kill(-pid_, signal); }

    // What the program did: how it ended, its output, its threads' stacks
    // when a limit passed.
    std::string Describe() const
    {
        std::lock_guard<std::mutex> guard(lock_);
        std::string text;
        if (!ended_) text += "still running\n";
        else if (WIFEXITED(status_)) text += "exited with status " + std::to_string(WEXITSTATUS(status_)) + "\n";
        else if (WIFSIGNALED(status_)) text += "ended by signal " + std::to_string(WTERMSIG(status_)) + "\n";
        text += "--- standard output ---\n" + out_ + "--- standard error ---\n" + err_;
        if (!stacks_.empty()) text += "--- threads when the limit passed ---\n" + stacks_;
        return text;
    }

private:
    void Start(const Options& options)
    {
        // Everything the child needs is made before the fork: after it, only
        // calls that are safe in a child of a threaded process are made.
        std::vector<std::string> environment;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string variable = *entry;
            const std::string name = variable.substr(0, variable.find('='));
            if (options.environment.count(name) == 0) environment.push_back(variable);
        }
        for (const auto& [name, value] : options.environment)
            if (value) environment.push_back(name + "=" + *value);
        std::vector<char*> envp;
        for (std::string& variable : environment) envp.push_back(variable.data());
        envp.push_back(nullptr);
        std::vector<std::string> arguments = options.arguments;
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        const char* directory = options.workingDirectory.empty() ? nullptr : options.workingDirectory.c_str();

        int out[2];
        int err[2];
        if (pipe2(out, O_CLOEXEC) != 0) return;
        if (pipe2(err, O_CLOEXEC) != 0) {
            close(out[0]);
            close(out[1]);
            return;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            setpgid(0, 0);
            if (directory != nullptr && chdir(directory) != 0) _exit(126);
            dup2(out[1], STDOUT_FILENO);
            dup2(err[1], STDERR_FILENO);
            const int null = open("/dev/null", O_RDONLY);
            if (null >= 0) dup2(null, STDIN_FILENO);
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
        close(out[1]);
        close(err[1]);
        if (pid < 0) {
            close(out[0]);
            close(err[0]);
            return;
        }
        setpgid(pid, pid);  // no matter which of the two runs first
        pid_ = pid;
        reader_ = std::thread([this, o = out[0], e = err[0]] { Read(o, e); });
        waiter_ = std::thread([this] { Wait(); });
    }

    void Read(int outFd, int errFd)
    {
        pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
        int open = 2;
        while (open > 0) {
            if (poll(fds, 2, -1) < 0) {
                if (errno == EINTR) continue;
                break;
            }
            for (int i = 0; i < 2; ++i) {
                if (fds[i].fd < 0 || fds[i].revents == 0) continue;
                char buffer[4096];
                const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
                if (got < 0 && errno == EINTR) continue;
                if (got <= 0) {
                    close(fds[i].fd);
                    fds[i].fd = -1;
                    --open;
                    continue;
                }
                std::lock_guard<std::mutex> guard(lock_);
                (i == 0 ? out_ : err_).append(buffer, static_cast<size_t>(got));
                changed_.notify_all();
            }
        }
        for (pollfd& fd : fds)
            if (fd.fd >= 0) close(fd.fd);
        std::lock_guard<std::mutex> guard(lock_);
        outputClosed_ = true;
        changed_.notify_all();
    }

    void Wait()
    {
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {}
        std::lock_guard<std::mutex> guard(lock_);
        status_ = status;
        ended_ = true;
        changed_.notify_all();
    }

    // Where the program's threads are, from gdb when it is installed.
    void CaptureStacks(std::unique_lock<std::mutex>& lock)
    {
        lock.unlock();
        std::string stacks;
        if (access("/usr/bin/gdb", X_OK) == 0) {
            const std::string command = "timeout 60 /usr/bin/gdb -p " + std::to_string(pid_) +
                                        " -batch -ex 'thread apply all bt 16' 2>/dev/null";
            if (FILE* gdb = popen(command.c_str(), "r")) {
                char line[1024];
                while (fgets(line, sizeof line, gdb) != nullptr)
                    if (line[0] == '#' || std::strncmp(line, "Thread ", 7) == 0) stacks += line;
                pclose(gdb);
            }
        } else {
            stacks = "(gdb is not installed: no stacks)\n";
        }
        lock.lock();
        stacks_ = stacks;
    }

    pid_t pid_ = -1;
    mutable std::mutex lock_;
    std::condition_variable changed_;
    std::string out_;
    std::string err_;
    std::string stacks_;
    int status_ = 0;
    bool ended_ = false;
    bool outputClosed_ = false;
    std::thread reader_;
    std::thread waiter_;
};

}  // namespace programrun
