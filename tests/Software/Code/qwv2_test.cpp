// The program end to end, on an X server of the test's own: the window
// settings it writes on the first start, its window, and an orderly exit on
// SIGTERM.
#include "platform/window/TestDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// The demo content as the program finds it, with its rooms table whole,
// missing or cut short: the data archive in the content folder and in the
// working folder.
bool WriteDemoContent(const fs::path& home, const std::string& rooms)
{
    const std::string tool = std::string(RK_SOURCE_DIR) + "/tools/content/";
    const fs::path tables = home / "tables";
    std::string build = std::string("'") + RK_PYTHON + "' '" + tool + "content_set.py' build --json '" + tool +
                        "demo.json' --out '" + tables.string() + "'";
    if (std::system(build.c_str()) != 0) return false;
    const fs::path roomsFile = tables / "GL" / "qwv2_rooms.bin";
    if (rooms == "missing") fs::remove(roomsFile);
    if (rooms == "truncated") fs::resize_file(roomsFile, fs::file_size(roomsFile) / 2);
    fs::create_directories(home / "Content");
    for (const fs::path& archive : {home / "Content" / "qwv2_data_desktop.wad", home / "qwv2_data_desktop.wad"}) {
        std::string pack = std::string("'") + RK_PYTHON + "' '" + tool + "wad.py' wad --out '" + archive.string() +
                           "' --dir '" + tables.string() + "'";
        if (std::system(pack.c_str()) != 0) return false;
    }
    return true;
}

class ProgramOnDemoContent : public ::testing::TestWithParam<const char*> {};

TEST_P(ProgramOnDemoContent, OpenGLRunEndsCleanlyOnSigterm)
{
    REQUIRE_TEST_DISPLAY();
    ASSERT_TRUE(fs::exists(ProgramPath())) << "build the qwv2 target first";
    const fs::path home = fs::temp_directory_path() / ("qwv2_demo_" + std::string(GetParam()) + "_" +
                                                       std::to_string(getpid()));
    fs::remove_all(home);
    fs::create_directories(home);
    ASSERT_TRUE(WriteDemoContent(home, GetParam()));
    const fs::path settings = home / "Documents" / "My Games" / "Quillwave2" / "window.dat";

    const pid_t pid = Start(home, "-gl");
    ASSERT_GT(pid, 0);
    const bool started = WaitForStart(pid, settings);
    EXPECT_TRUE(started);
    kill(pid, SIGTERM);
    const int status = WaitForExit(pid, std::chrono::seconds(started ? 60 : 1));
    ASSERT_NE(status, -1) << "did not end after SIGTERM";
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    fs::remove_all(home);
}

INSTANTIATE_TEST_SUITE_P(RoomsTables, ProgramOnDemoContent, ::testing::Values("whole", "missing", "truncated"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
