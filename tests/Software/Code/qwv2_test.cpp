// The program end to end, on an X server of the test's own: the window
// settings it writes on the first start, its window, and an orderly exit on
// SIGTERM.
#include "platform/window/TestDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Words(std::initializer_list<int32_t> values)
{
    std::vector<uint8_t> bytes;
    for (int32_t value : values)
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
    return bytes;
}

std::vector<uint8_t> ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The program is built next to the test programs.
fs::path ProgramPath() { return fs::read_symlink("/proc/self/exe").parent_path() / "qwv2"; }

// Starts the program with its own home folder as home and working folder.
pid_t Start(const fs::path& home, const char* option = nullptr)
{
    const std::string program = ProgramPath().string();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_DOCUMENTS_DIR");
        if (chdir(home.c_str()) != 0) _exit(126);
        execl(program.c_str(), "qwv2", option, static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// Waits for the process to end; -1 when it has not ended by the deadline
// (it is then killed).
int WaitForExit(pid_t pid, std::chrono::seconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return status;
}

// Waits until the window settings file holds 16 bytes and a window is up.
bool WaitForStart(pid_t pid, const fs::path& settings)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return false;
        std::error_code error;
        if (fs::file_size(settings, error) == 16 && !error) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the game thread gets going
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

TEST(Program, FirstStartWritesWindowSettingsAndSigtermEndsCleanly)
{
    REQUIRE_TEST_DISPLAY();
    ASSERT_TRUE(fs::exists(ProgramPath())) << "build the qwv2 target first";
    const fs::path home = fs::temp_directory_path() / ("qwv2_home_" + std::to_string(getpid()));
    fs::remove_all(home);
    fs::create_directories(home);
    const fs::path settings = home / "Documents" / "My Games" / "Quillwave2" / "window.dat";

    // First start on the default back-end: the settings file is written from
    // the desktop (fullscreen at its size, vsync on) and the window opens.
    const pid_t pid = Start(home);
    ASSERT_GT(pid, 0);
    const bool started = WaitForStart(pid, settings);
    EXPECT_TRUE(started);
    EXPECT_EQ(ReadAll(settings), Words({1280, 720, 1, 1}));
    kill(pid, SIGTERM);
    const int status = WaitForExit(pid, std::chrono::seconds(started ? 10 : 1));
    ASSERT_NE(status, -1) << "did not end after SIGTERM";
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    fs::remove_all(home);
}

// The names of the program's threads, as the system shows them (at most
// 15 characters).
std::multiset<std::string> ThreadNames(pid_t pid)
{
    std::multiset<std::string> names;
    std::error_code error;
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream in(task.path() / "comm");
        std::string name;
        if (std::getline(in, name)) names.insert(name);
    }
    return names;
}

// On OpenGL the graphics stage starts the render thread beside the four
// resource threads; the program still ends cleanly on SIGTERM.
TEST(Program, OpenGLRunsTheRenderThreadAndEndsCleanlyOnSigterm)
{
    REQUIRE_TEST_DISPLAY();
    ASSERT_TRUE(fs::exists(ProgramPath())) << "build the qwv2 target first";
    const fs::path home = fs::temp_directory_path() / ("qwv2_gl_home_" + std::to_string(getpid()));
    fs::remove_all(home);
    fs::create_directories(home);
    const std::string command = std::string(RK_PYTHON) + " " + RK_SOURCE_DIR + "/tools/content/prepare.py --out '" +
                                (home / "Content").string() + "' > /dev/null && cp '" +
                                (home / "Content" / "qwv2_data_desktop.wad").string() + "' '" + home.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);

    const pid_t pid = Start(home, "-gl");
    ASSERT_GT(pid, 0);
    bool running = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!running && std::chrono::steady_clock::now() < deadline) {
        const std::multiset<std::string> names = ThreadNames(pid);
        running = names.count("TxRenderContext") == 1 && names.count("TxResourceManag") == 4;
        if (!running) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(running) << "no render thread beside four resource threads";
    kill(pid, SIGTERM);
    const int status = WaitForExit(pid, std::chrono::seconds(60));
    ASSERT_NE(status, -1) << "did not end after SIGTERM";
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    fs::remove_all(home);
}

}  // namespace
