// The program end to end, as a user starts it: in a content folder that the
// content tool prepared exactly as scripts/run does, with a home folder of
// its own, on X servers of the test's own. The program says when its loop
// runs (QWV2_REPORT_LOOP), so that no wait depends on time; every wait has a
// generous deadline, and a failure shows what the program wrote and, past a
// deadline, where its threads were.
#include "ProgramRun.h"
#include "platform/window/TestDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using programrun::Options;
using programrun::ProgramRun;

constexpr const char* kLoopLine = "loop running";
const char* const kBackEnds[] = {"", "-gl"};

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

// The program is built next to the test programs (the build makes it first).
fs::path ProgramPath() { return fs::read_symlink("/proc/self/exe").parent_path() / "qwv2"; }

std::string BackEndName(const char* argument) { return argument[0] == '\0' ? "default back-end" : argument; }

// A fresh folder, removed with everything in it at the end.
class Folder {
public:
    explicit Folder(const std::string& name)
        : path_(fs::temp_directory_path() / ("qwv2_" + name + "_" + std::to_string(getpid())))
    {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~Folder() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// The content tool makes a content while the test waits (one the cache does
// not hold yet: the first run after a build or a change to the tool), or
// waits on the lock of another test that makes it: about 15 s of one core,
// over a minute on a loaded machine. The deadline is only for a tool that
// hangs, below the case's own timeout so that its stacks are shown.
constexpr std::chrono::seconds kContentLimit{240};

// The content folder as scripts/run prepares it: the content tool's output
// (with QWV2_DEMO_ROOM when a demo room is given).
void PrepareContent(const fs::path& folder, const char* demoRoom = nullptr)
{
    Options options;
    options.arguments = {RK_PYTHON, std::string(RK_SOURCE_DIR) + "/tools/content/prepare.py", "--out", folder};
    if (demoRoom != nullptr) options.environment["QWV2_DEMO_ROOM"] = demoRoom;
    ProgramRun tool(options);
    ASSERT_TRUE(tool.Started());
    ASSERT_TRUE(tool.WaitForExit(kContentLimit)) << tool.Describe();
    ASSERT_TRUE(tool.ExitedWith(0)) << tool.Describe();
}

// The program (or a script that starts it) with a home folder of its own, on
// the given display (none when empty).
Options GameOptions(std::vector<std::string> arguments, const fs::path& home, const fs::path& folder,
                    const std::string& display)
{
    Options options;
    options.arguments = std::move(arguments);
    options.workingDirectory = folder;
    options.environment = {
        {"HOME", home.string()},           {"XDG_DOCUMENTS_DIR", std::nullopt}, {"QWV2_REPORT_LOOP", "1"},
        {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt},
    };
    options.environment["DISPLAY"] = display.empty() ? std::optional<std::string>() : display;
    // The suppressions of the system libraries' own leaks, when the test
    // was not started with them.
    if (std::getenv("LSAN_OPTIONS") == nullptr)
        options.environment["LSAN_OPTIONS"] =
            std::string("suppressions=") + RK_SOURCE_DIR + "/tests/lsan.supp:print_suppressions=0";
    // Likewise the races inside the OpenGL driver (ThreadSanitizer builds).
    if (std::getenv("TSAN_OPTIONS") == nullptr)
        options.environment["TSAN_OPTIONS"] =
            std::string("halt_on_error=1:second_deadlock_stack=1:suppressions=") + RK_SOURCE_DIR + "/tests/tsan.supp";
    return options;
}

std::vector<std::string> GameArguments(const char* backEnd)
{
    std::vector<std::string> arguments = {ProgramPath()};
    if (backEnd[0] != '\0') arguments.push_back(backEnd);
    return arguments;
}

bool HasSanitizerReport(const std::string& errors)
{
    return errors.find("Sanitizer") != std::string::npos || errors.find("runtime error:") != std::string::npos;
}

// The lines the program itself wrote on standard error.
std::vector<std::string> OwnLines(const std::string& errors)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < errors.size()) {
        size_t end = errors.find('\n', at);
        if (end == std::string::npos) end = errors.size();
        const std::string line = errors.substr(at, end - at);
        if (line.rfind("qwv2: ", 0) == 0) lines.push_back(line);
        at = end + 1;
    }
    return lines;
}

fs::path GameFolderIn(const fs::path& home) { return home / "Documents" / "My Games" / "Quillwave2"; }

class Program : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fs::exists(ProgramPath())) << "the qwv2 program is missing"; }
};

TEST_F(Program, FirstStartWritesWindowSettingsAndSigtermEndsCleanly)
{
    REQUIRE_TEST_DISPLAY();
    Folder home("home");
    Folder content("content");
    ASSERT_NO_FATAL_FAILURE(PrepareContent(content.Path()));

    // First start on the default back-end: the settings file is written from
    // the desktop (fullscreen at its size, vsync on) before the window opens.
    ProgramRun game(GameOptions(GameArguments(""), home.Path(), content.Path(), testdisplay::Server::Get().Name()));
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(game.WaitForOutput(kLoopLine)) << game.Describe();
    EXPECT_EQ(ReadAll(GameFolderIn(home.Path()) / "window.dat"), Words({1280, 720, 1, 1}));
    game.Signal(SIGTERM);
    ASSERT_TRUE(game.WaitForExit()) << "did not end after SIGTERM\n" << game.Describe();
    EXPECT_TRUE(game.ExitedWith(0)) << game.Describe();
}

// A window settings file no window can take (here 16 zero bytes, which once
// opened a 1x1 window) counts as missing: the window opens fullscreen at the
// desktop's size, the file is written again from the desktop, and one line
// on standard error names it.
TEST_F(Program, AWindowFileOfZerosOpensTheWindowAtTheDesktopSize)
{
    REQUIRE_TEST_DISPLAY();
    Folder home("home");
    Folder content("content");
    ASSERT_NO_FATAL_FAILURE(PrepareContent(content.Path()));
    fs::create_directories(GameFolderIn(home.Path()));
    {
        std::ofstream zeros(GameFolderIn(home.Path()) / "window.dat", std::ios::binary);
        zeros.write(std::string(16, '\0').data(), 16);
    }
    ProgramRun game(GameOptions(GameArguments(""), home.Path(), content.Path(), testdisplay::Server::Get().Name()));
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(game.WaitForOutput(kLoopLine)) << game.Describe();
    EXPECT_EQ(ReadAll(GameFolderIn(home.Path()) / "window.dat"), Words({1280, 720, 1, 1}));
    EXPECT_EQ(OwnLines(game.Err()), std::vector<std::string>{"qwv2: the settings file \"config:window.dat\" is "
                                                             "damaged: its defaults are used and it is written "
                                                             "again; its bytes are kept in \"window.dat.damaged\""})
        << game.Describe();
    EXPECT_EQ(ReadAll(GameFolderIn(home.Path()) / "window.dat.damaged"), std::vector<uint8_t>(16, 0));
    game.Signal(SIGTERM);
    ASSERT_TRUE(game.WaitForExit()) << "did not end after SIGTERM\n" << game.Describe();
    EXPECT_TRUE(game.ExitedWith(0)) << game.Describe();
}

// The loading wait ends (the minimum time of the loading screen passes and
// the loader has read the content), the fixed-step loop runs, and SIGTERM
// ends it in order: status 0, nothing said, nothing left behind for the
// sanitizers, the save store written.
TEST_F(Program, RunsItsLoopOnBothBackEndsAndEndsCleanlyOnSigterm)
{
    REQUIRE_TEST_DISPLAY();
    Folder content("content");
    ASSERT_NO_FATAL_FAILURE(PrepareContent(content.Path()));
    for (const char* backEnd : kBackEnds) {
        SCOPED_TRACE(BackEndName(backEnd));
        Folder home("home");
        ProgramRun game(
            GameOptions(GameArguments(backEnd), home.Path(), content.Path(), testdisplay::Server::Get().Name()));
        ASSERT_TRUE(game.Started());
        ASSERT_TRUE(game.WaitForOutput(kLoopLine)) << game.Describe();
        game.Signal(SIGTERM);
        ASSERT_TRUE(game.WaitForExit()) << "did not end after SIGTERM\n" << game.Describe();
        EXPECT_TRUE(game.ExitedWith(0)) << game.Describe();
        EXPECT_TRUE(OwnLines(game.Err()).empty()) << game.Describe();
        EXPECT_FALSE(HasSanitizerReport(game.Err())) << game.Describe();
        EXPECT_TRUE(fs::exists(GameFolderIn(home.Path()) / "savedata.vfs"));
    }
}

// Content folders as scripts/run prepares them, each with the rooms table of
// the demo content whole, left out or cut to half its bytes (the demo
// content's entries come from the tests' content cache when it holds those
// of the same inputs, and are made there once otherwise).
void PrepareContentsWithRooms(const std::vector<std::pair<fs::path, std::string>>& folders)
{
    const std::string script =
        "import sys\n"
        "sys.path.insert(0, sys.argv[1])\n"
        "from tools.content import prepare, wad\n"
        "built = prepare.demo_entries()\n"
        "for folder, rooms in zip(sys.argv[2::2], sys.argv[3::2]):\n"
        "    entries = []\n"
        "    for name, data in built:\n"
        "        if name.endswith('_rooms.bin') and rooms == 'missing': continue\n"
        "        if name.endswith('_rooms.bin') and rooms == 'truncated': data = data[:len(data) // 2]\n"
        "        entries.append((name, data))\n"
        "    wad.write_wad(folder + '/' + prepare.ARCHIVE, entries)\n";
    Options options;
    options.arguments = {RK_PYTHON, "-c", script, RK_SOURCE_DIR};
    for (const auto& [folder, rooms] : folders) {
        options.arguments.push_back(folder.string());
        options.arguments.push_back(rooms);
    }
    ProgramRun tool(options);
    ASSERT_TRUE(tool.Started());
    ASSERT_TRUE(tool.WaitForExit(kContentLimit)) << tool.Describe();
    ASSERT_TRUE(tool.ExitedWith(0)) << tool.Describe();
}

// On the demo content the first tick enters the first room of the play
// order, the progress loader's room, with its one placed instance (the
// loader, which keeps the game there while its splash plays); without a
// readable rooms table the game runs its loop in no room. Either way SIGTERM
// ends it in order.
TEST_F(Program, EntersTheLoaderRoomFirstOnlyWithItsRoomsTable)
{
    REQUIRE_TEST_DISPLAY();
    struct Case {
        const char* rooms;
        const char* report;
    };
    const Case cases[] = {
        {"whole", "room 43 entered 43 instances 1"},
        {"missing", "entered -1 instances 0"},
        {"truncated", "entered -1 instances 0"},
    };
    std::vector<std::unique_ptr<Folder>> contents;
    std::vector<std::pair<fs::path, std::string>> folders;
    for (const Case& c : cases) {
        contents.push_back(std::make_unique<Folder>(std::string("content_") + c.rooms));
        folders.emplace_back(contents.back()->Path(), c.rooms);
    }
    ASSERT_NO_FATAL_FAILURE(PrepareContentsWithRooms(folders));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.rooms);
        const Folder& content = *contents[i];
        Folder home("home");
        ProgramRun game(
            GameOptions(GameArguments("-gl"), home.Path(), content.Path(), testdisplay::Server::Get().Name()));
        ASSERT_TRUE(game.Started());
        ASSERT_TRUE(game.WaitForOutput(kLoopLine)) << game.Describe();
        EXPECT_TRUE(game.WaitForOutput(c.report)) << game.Describe();
        game.Signal(SIGTERM);
        ASSERT_TRUE(game.WaitForExit()) << "did not end after SIGTERM\n" << game.Describe();
        EXPECT_TRUE(game.ExitedWith(0)) << game.Describe();
        EXPECT_TRUE(OwnLines(game.Err()).empty()) << game.Describe();
        EXPECT_FALSE(HasSanitizerReport(game.Err())) << game.Describe();
    }
}

// The rooms of the generated content that the game starts in: the progress
// loader's room, then the start-up choice room.
constexpr int32_t kLoaderRoom = 43;
constexpr int32_t kStartupRoom = 44;
// The splash alone is 491 ticks; a sanitizer build on a busy machine runs
// far fewer than 60 ticks a second.
constexpr std::chrono::seconds kSplashLimit{600};
// The tick at which the program reported entering the room, -1 when it has
// not (yet).
long EnteredAtTick(const std::string& out, int32_t room)
{
    const std::string marker = "entered room " + std::to_string(room) + " at tick ";
    const size_t at = out.find(marker);
    if (at == std::string::npos) return -1;
    return std::strtol(out.c_str() + at + marker.size(), nullptr, 10);
}

// The live instances the program reported on entering the room, -1 when it
// reported none.
long InstancesOnEntering(const std::string& out, int32_t room)
{
    const std::string marker = "entered room " + std::to_string(room) + " at tick ";
    const size_t at = out.find(marker);
    if (at == std::string::npos) return -1;
    char* end = nullptr;
    std::strtol(out.c_str() + at + marker.size(), &end, 10);
    const std::string count = " instances ";
    if (std::string(end).compare(0, count.size(), count) != 0) return -1;
    return std::strtol(end + count.size(), nullptr, 10);
}

// The file of that name in a save-data store, as the program writes it:
// records of name length, name, data length, data, up to the end marker.
std::optional<std::string> StoredFile(const fs::path& store, const std::string& name)
{
    const std::vector<uint8_t> bytes = ReadAll(store);
    const auto word = [&](size_t at) {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
        return value;
    };
    size_t at = 0;
    while (at + 4 <= bytes.size()) {
        const uint32_t nameLength = word(at);
        if (nameLength == 0xDEADBEEFu || at + 4 + nameLength + 4 > bytes.size()) break;
        const std::string recordName(bytes.begin() + at + 4, bytes.begin() + at + 4 + nameLength);
        const uint32_t dataLength = word(at + 4 + nameLength);
        const size_t data = at + 8 + nameLength;
        if (data + dataLength > bytes.size()) break;
        if (recordName == name) return std::string(bytes.begin() + data, bytes.begin() + data + dataLength);
        at = data + dataLength;
    }
    return std::nullopt;
}

// A key pushed down ("keydown") or let go ("keyup") on the display, as a
// user does. The game reads the keyboard once per tick, so a test holds a key
// down until the game has shown that it acted on it.
bool KeyAction(const std::string& display, const char* action, const std::string& key)
{
    Options options;
    options.arguments = {"/usr/bin/xdotool", action, key};
    options.environment["DISPLAY"] = display;
    ProgramRun tool(options);
    return tool.Started() && tool.WaitForExit() && tool.ExitedWith(0);
}

// The first start as a user sees it: the splash of the two logos in the
// loader room, left about 490 frames after it was entered, then the
// start-up choice; Enter takes the selected (second) option, which is saved
// as "0" in the save-data store, and the game goes on through room 7 to
// room 0. The next start leaves the start-up room at once.
TEST_F(Program, FirstStartPlaysTheSplashAndAsksOnceForTheCensorshipSetting)
{
    REQUIRE_TEST_DISPLAY();
    if (access("/usr/bin/xdotool", X_OK) != 0) GTEST_SKIP() << "xdotool is not available";
    Folder content("content");
    ASSERT_NO_FATAL_FAILURE(PrepareContent(content.Path()));
    Folder home("home");
    const std::string display = testdisplay::Server::Get().Name();
    const fs::path store = GameFolderIn(home.Path()) / "savedata.vfs";
    {
        ProgramRun game(GameOptions(GameArguments(""), home.Path(), content.Path(), display));
        ASSERT_TRUE(game.Started());
        ASSERT_TRUE(
            game.WaitForOutput("entered room " + std::to_string(kLoaderRoom) + " at tick ", false, kSplashLimit))
            << game.Describe();
        ASSERT_TRUE(
            game.WaitForOutput("entered room " + std::to_string(kStartupRoom) + " at tick ", false, kSplashLimit))
            << game.Describe();
        const long splash = EnteredAtTick(game.Out(), kStartupRoom) - EnteredAtTick(game.Out(), kLoaderRoom);
        EXPECT_GE(splash, 489) << game.Describe();
        EXPECT_LE(splash, 493) << game.Describe();
        ASSERT_TRUE(KeyAction(display, "keydown", "Return"));
        ASSERT_TRUE(game.WaitForOutput("entered room 7 at tick ", false, kSplashLimit)) << game.Describe();
        ASSERT_TRUE(KeyAction(display, "keyup", "Return"));
        ASSERT_TRUE(game.WaitForOutput("entered room 0 at tick ", false, kSplashLimit)) << game.Describe();
        // The line comes in one write, so it is whole once its start is.
        EXPECT_GE(InstancesOnEntering(game.Out(), 0), 1) << "the main menu's room holds the menu" << game.Describe();
        game.Signal(SIGTERM);
        ASSERT_TRUE(game.WaitForExit()) << game.Describe();
        EXPECT_TRUE(game.ExitedWith(0)) << game.Describe();
        EXPECT_TRUE(OwnLines(game.Err()).empty()) << game.Describe();
    }
    EXPECT_EQ(StoredFile(store, "censorship"), std::optional<std::string>("0"));
    {
        ProgramRun game(GameOptions(GameArguments("-gl"), home.Path(), content.Path(), display));
        ASSERT_TRUE(game.Started());
        ASSERT_TRUE(
            game.WaitForOutput("entered room " + std::to_string(kStartupRoom) + " at tick ", false, kSplashLimit))
            << game.Describe();
        // No key this time: the stored setting sends the game on by itself.
        ASSERT_TRUE(game.WaitForOutput("entered room 7 at tick ", false, kSplashLimit)) << game.Describe();
        const long stay = EnteredAtTick(game.Out(), 7) - EnteredAtTick(game.Out(), kStartupRoom);
        EXPECT_LE(stay, 2) << game.Describe();
        game.Signal(SIGTERM);
        ASSERT_TRUE(game.WaitForExit()) << game.Describe();
        EXPECT_TRUE(game.ExitedWith(0)) << game.Describe();
    }
    EXPECT_EQ(StoredFile(store, "censorship"), std::optional<std::string>("0"));
}

// The names of the program's threads, as the system lists them.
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

// On either back-end the loader has made the render context and the
// resource manager before the loop runs: one render thread (presenting
// through the Direct3D-shaped layer on the default back-end) beside four
// resource threads.
TEST_F(Program, BothBackEndsRunTheRenderThreadAndEndCleanlyOnSigterm)
{
    REQUIRE_TEST_DISPLAY();
    Folder content("content");
    ASSERT_NO_FATAL_FAILURE(PrepareContent(content.Path()));
    for (const char* backEnd : kBackEnds) {
        SCOPED_TRACE(BackEndName(backEnd));
        Folder home("home");
        ProgramRun game(
            GameOptions(GameArguments(backEnd), home.Path(), content.Path(), testdisplay::Server::Get().Name()));
        ASSERT_TRUE(game.Started());
        ASSERT_TRUE(game.WaitForOutput(kLoopLine)) << game.Describe();
        const std::multiset<std::string> names = ThreadNames(game.Pid());
        EXPECT_EQ(names.count("TxRenderContext"), 1u) << game.Describe();
        EXPECT_EQ(names.count("TxResourceManag"), 4u) << game.Describe();
        game.Signal(SIGTERM);
        ASSERT_TRUE(game.WaitForExit()) << "did not end after SIGTERM\n" << game.Describe();
        EXPECT_TRUE(game.ExitedWith(0)) << game.Describe();
        EXPECT_FALSE(HasSanitizerReport(game.Err())) << game.Describe();
    }
}

// A display number no X server answers on.
std::string UnservedDisplay()
{
    for (int number = 5000;; ++number) {
        const std::string n = std::to_string(number);
        struct stat info;
        if (stat(("/tmp/.X11-unix/X" + n).c_str(), &info) != 0 && stat(("/tmp/.X" + n + "-lock").c_str(), &info) != 0)
            return ":" + n;
    }
}

// An archive that holds the given files (name in the archive = path).
void WriteArchive(const fs::path& archive, const std::vector<std::string>& files)
{
    Options tool;
    tool.arguments = {RK_PYTHON, std::string(RK_SOURCE_DIR) + "/tools/content/wad.py", "wad", "--out", archive};
    for (const std::string& file : files) {
        tool.arguments.push_back("--file");
        tool.arguments.push_back(file);
    }
    ProgramRun writer(tool);
    ASSERT_TRUE(writer.WaitForExit() && writer.ExitedWith(0)) << writer.Describe();
}

// Without content it can read, the program cannot load the game: on either
// back-end it says which archive (or which table in it) and why in one
// line, the only one on standard error, and ends at once with a failure.
// That is before its window opens (it does not even connect to the display:
// on one that no server answers it says the same) and before it writes
// anything into the user's folders. An empty file reads as an archive
// without entries, so it lacks the configuration table like an archive of
// other files.
TEST_F(Program, WithoutReadableContentEndsBeforeItsWindowAndWritesNothing)
{
    enum class Content { None, CutShort, EmptyFile, WithoutConfigTable, ConfigTableCutShort };
    const struct {
        const char* name;
        Content content;
        bool tableLine;  // the line names the configuration table
        const char* says;
    } cases[] = {
        {"no archive", Content::None, false, "is missing"},
        {"archive cut short", Content::CutShort, false, "cannot be read or is damaged"},
        {"empty archive file", Content::EmptyFile, true, "is missing or damaged"},
        {"archive without the configuration table", Content::WithoutConfigTable, true, "is missing or damaged"},
        {"configuration table cut short", Content::ConfigTableCutShort, true, "is missing or damaged"},
    };
    std::vector<std::string> displays = {UnservedDisplay()};
    if (!testdisplay::Server::Get().Name().empty()) displays.push_back(testdisplay::Server::Get().Name());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Folder content("content");
        const fs::path archive = content.Path() / "qwv2_data_desktop.wad";
        const fs::path table = content.Path() / "table.bin";
        switch (c.content) {
        case Content::None:
            break;
        case Content::CutShort:
            ASSERT_NO_FATAL_FAILURE(PrepareContent(content.Path()));
            fs::resize_file(archive, 10);
            break;
        case Content::EmptyFile:
            std::ofstream(archive).close();
            break;
        case Content::WithoutConfigTable:
            std::ofstream(table) << "not a table";
            ASSERT_NO_FATAL_FAILURE(WriteArchive(archive, {"GL/other.bin=" + table.string()}));
            break;
        case Content::ConfigTableCutShort:
            std::ofstream(table) << std::string(79, '\0');  // one byte short of twenty counts
            ASSERT_NO_FATAL_FAILURE(WriteArchive(archive, {"GL/qwv2_config.bin=" + table.string()}));
            break;
        }
        const std::string where = c.tableLine
                                      ? "the configuration table \"GL/qwv2_config.bin\" in the content archive \""
                                      : "the content archive \"";
        const std::string line = "qwv2: cannot load the game: " + where + archive.string() + "\" " + c.says + "\n";
        for (const std::string& display : displays) {
            for (const char* backEnd : kBackEnds) {
                SCOPED_TRACE("display " + display + ", " + BackEndName(backEnd));
                Folder home("home");
                ProgramRun game(GameOptions(GameArguments(backEnd), home.Path(), content.Path(), display));
                ASSERT_TRUE(game.Started());
                ASSERT_TRUE(game.WaitForExit()) << game.Describe();
                EXPECT_TRUE(game.ExitedWith(1)) << game.Describe();
                EXPECT_EQ(game.Err(), line);
                EXPECT_EQ(game.Out().find(kLoopLine), std::string::npos) << game.Describe();
                EXPECT_TRUE(fs::is_empty(home.Path())) << "wrote into the home folder";
            }
        }
    }
}

// Without a display neither back-end runs blind: both end at once with a
// failure and the line that names the display, the only one on standard
// error (nothing from the libraries' probes, also without a runtime folder),
// and write nothing into the user's files (no window settings made up from a
// desktop that is not there).
TEST_F(Program, WithoutADisplayEndsWithTheMessageAndWritesNothing)
{
    Folder content("content");
    ASSERT_NO_FATAL_FAILURE(PrepareContent(content.Path()));
    const std::string unserved = UnservedDisplay();
    const struct {
        const char* name;
        std::string display;
        std::string says;
    } cases[] = {
        {"DISPLAY names no server", unserved, "qwv2: cannot open the display \"" + unserved + "\""},
        {"DISPLAY is not set", "", "qwv2: cannot open the display (DISPLAY is not set)"},
    };
    for (const auto& c : cases) {
        for (const char* backEnd : kBackEnds) {
            SCOPED_TRACE(std::string(c.name) + ", " + BackEndName(backEnd));
            Folder home("home");
            Options options = GameOptions(GameArguments(backEnd), home.Path(), content.Path(), c.display);
            options.environment["XDG_RUNTIME_DIR"] = std::nullopt;
            ProgramRun game(options);
            ASSERT_TRUE(game.Started());
            ASSERT_TRUE(game.WaitForExit()) << game.Describe();
            EXPECT_TRUE(game.ExitedWith(1)) << game.Describe();
            const std::vector<std::string> lines = OwnLines(game.Err());
            ASSERT_EQ(lines.size(), 1u) << game.Describe();
            EXPECT_EQ(lines[0].rfind(c.says, 0), 0u) << lines[0];
            EXPECT_EQ(game.Err(), lines[0] + "\n");
            EXPECT_TRUE(fs::is_empty(home.Path())) << "wrote into the home folder";
            EXPECT_FALSE(HasSanitizerReport(game.Err())) << game.Describe();
        }
    }
}

// Children of this process that run Xvfb in a session of their own (the
// start script's; the test display's shares the test's session). The test
// process is made a subreaper first, so that an Xvfb that outlives the
// script comes back to it.
std::vector<pid_t> OwnSessionXvfbChildren()
{
    std::vector<pid_t> found;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        // Any process of the machine may end between the listing and the
        // read; its entry then reads as an error, and it is skipped.
        std::string text;
        try {
            std::ifstream stat(entry.path() / "stat");
            text.assign(std::istreambuf_iterator<char>(stat), std::istreambuf_iterator<char>());
        } catch (const std::exception&) {
            continue;
        }
        const size_t open = text.find('(');
        const size_t close = text.rfind(')');
        if (open == std::string::npos || close == std::string::npos) continue;
        const std::string command = text.substr(open + 1, close - open - 1);
        char state = 0;
        int parent = 0;
        int group = 0;
        int session = 0;
        if (std::sscanf(text.c_str() + close + 1, " %c %d %d %d", &state, &parent, &group, &session) != 4) continue;
        const pid_t pid = static_cast<pid_t>(std::stoi(name));
        if (command == "Xvfb" && parent == getpid() && session == pid && state != 'Z') found.push_back(pid);
    }
    return found;
}

// Ctrl-C in the terminal that runs the game without a display: the terminal
// signals its foreground process group, which holds the start script and the
// game, not the script's Xvfb. The game ends in order with status 0, and the
// script stops its Xvfb once the game has ended.
TEST_F(Program, CtrlCThroughTheStartScriptEndsTheGameInOrderAndStopsItsXvfb)
{
    if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "Xvfb is not available";
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    Folder content("content");
    ASSERT_NO_FATAL_FAILURE(PrepareContent(content.Path()));
    for (const char* backEnd : kBackEnds) {
        SCOPED_TRACE(BackEndName(backEnd));
        Folder home("home");
        std::vector<std::string> arguments = {std::string(RK_SOURCE_DIR) + "/scripts/start-game", ProgramPath(),
                                              content.Path()};
        if (backEnd[0] != '\0') arguments.push_back(backEnd);
        ProgramRun script(GameOptions(arguments, home.Path(), content.Path(), ""));
        ASSERT_TRUE(script.Started());
        ASSERT_TRUE(script.WaitForOutput(kLoopLine)) << script.Describe();
        script.SignalGroup(SIGINT);
        ASSERT_TRUE(script.WaitForExit()) << script.Describe();
        EXPECT_TRUE(script.ExitedWith(0)) << script.Describe();
        EXPECT_TRUE(OwnLines(script.Err()).empty()) << script.Describe();
        EXPECT_FALSE(HasSanitizerReport(script.Err())) << script.Describe();
        EXPECT_TRUE(fs::exists(GameFolderIn(home.Path()) / "savedata.vfs"));
        const std::vector<pid_t> left = OwnSessionXvfbChildren();
        EXPECT_TRUE(left.empty()) << "the script's Xvfb is still running";
        for (pid_t pid : left) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
}

// The X server goes away under the running game: it notices, says so, and
// shuts down in order (no crash, files intact) with a failure.
TEST_F(Program, LosingTheDisplayEndsInOrderWithAFailure)
{
    if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "Xvfb is not available";
    Folder content("content");
    ASSERT_NO_FATAL_FAILURE(PrepareContent(content.Path()));
    for (const char* backEnd : kBackEnds) {
        SCOPED_TRACE(BackEndName(backEnd));
        Folder home("home");
        testdisplay::Server server;
        ASSERT_FALSE(server.Name().empty());
        ProgramRun game(GameOptions(GameArguments(backEnd), home.Path(), content.Path(), server.Name()));
        ASSERT_TRUE(game.Started());
        ASSERT_TRUE(game.WaitForOutput(kLoopLine)) << game.Describe();
        server.Kill();
        ASSERT_TRUE(game.WaitForExit()) << game.Describe();
        EXPECT_TRUE(game.ExitedWith(1)) << game.Describe();
        const std::vector<std::string> lines = OwnLines(game.Err());
        ASSERT_EQ(lines.size(), 1u) << game.Describe();
        EXPECT_EQ(lines[0], "qwv2: lost the connection to the display \"" + server.Name() + "\"");
        EXPECT_FALSE(HasSanitizerReport(game.Err())) << game.Describe();
        EXPECT_EQ(ReadAll(GameFolderIn(home.Path()) / "window.dat"), Words({1280, 720, 1, 1}));
        EXPECT_TRUE(fs::exists(GameFolderIn(home.Path()) / "savedata.vfs"));
    }
}

// SIGTERM while an event holds the game thread (the static interlude shows
// its noise): the hold runs out, the tick ends in the room, and then the
// quit is carried out in order: status 0, nothing said, the save store
// written.
TEST_F(Program, SigtermWhileASceneHoldsTheGameThreadEndsCleanlyAfterTheHold)
{
    REQUIRE_TEST_DISPLAY();
    // The splash leads into the room of the static interlude, whose create
    // holds the game thread while it presents its frames.
    Folder content("content_hold");
    ASSERT_NO_FATAL_FAILURE(PrepareContent(content.Path(), "236"));
    for (const char* backEnd : kBackEnds) {
        SCOPED_TRACE(BackEndName(backEnd));
        Folder home("home");
        ProgramRun game(
            GameOptions(GameArguments(backEnd), home.Path(), content.Path(), testdisplay::Server::Get().Name()));
        ASSERT_TRUE(game.Started());
        ASSERT_TRUE(game.WaitForOutput("game thread held", false, kSplashLimit)) << game.Describe();
        game.Signal(SIGTERM);
        ASSERT_TRUE(game.WaitForExit()) << "did not end after SIGTERM\n" << game.Describe();
        EXPECT_TRUE(game.ExitedWith(0)) << game.Describe();
        const std::string out = game.Out();
        EXPECT_NE(out.find("entered room 236 at tick ", out.find("game thread held")), std::string::npos)
            << "the tick of the hold ended in its room\n"
            << game.Describe();
        EXPECT_TRUE(OwnLines(game.Err()).empty()) << game.Describe();
        EXPECT_FALSE(HasSanitizerReport(game.Err())) << game.Describe();
        EXPECT_TRUE(fs::exists(GameFolderIn(home.Path()) / "savedata.vfs"));
    }
}

// A key pushed and let go at once.
bool KeyTap(const std::string& display, const std::string& key)
{
    return KeyAction(display, "keydown", key) && KeyAction(display, "keyup", key);
}

// `-editor` past the start-up room into the editor's room 1: Enter held at
// the start-up room until the editor's room is entered.
void EnterTheEditor(ProgramRun& game, const std::string& display)
{
    ASSERT_TRUE(game.WaitForOutput("entered room " + std::to_string(kStartupRoom) + " at tick ", false, kSplashLimit))
        << game.Describe();
    ASSERT_TRUE(KeyAction(display, "keydown", "Return"));
    ASSERT_TRUE(game.WaitForOutput("entered room 1 at tick ", false, kSplashLimit)) << game.Describe();
    ASSERT_TRUE(KeyAction(display, "keyup", "Return"));
}

// Ctrl with the key held until the window the chord opens holds the game
// thread, then both let go. The game is past its start by then: the wait's
// limit is the default one, well below CTest's, so that a chord the game
// never saw fails with the program's output.
void CtrlChordUntilHeld(ProgramRun& game, const std::string& display, const std::string& key)
{
    ASSERT_TRUE(KeyAction(display, "keydown", "ctrl"));
    ASSERT_TRUE(KeyAction(display, "keydown", key));
    ASSERT_TRUE(game.WaitForOutput("game thread held")) << "Ctrl+" << key << " opens its window\n" << game.Describe();
    ASSERT_TRUE(KeyAction(display, "keyup", key));
    ASSERT_TRUE(KeyAction(display, "keyup", "ctrl"));
}

// The program's arguments for the level editor.
std::vector<std::string> EditorArguments(const char* backEnd = "")
{
    std::vector<std::string> arguments = GameArguments(backEnd);
    arguments.push_back("-editor");
    return arguments;
}

// A level in the level folder: its header and floor 0's object, tile and
// wall files.
void WriteLevel(const fs::path& folder, const std::string& name, const std::string& header, const std::string& objects,
                const std::string& tiles, const std::string& walls)
{
    std::ofstream(folder / (name + ".qwv"), std::ios::binary) << header;
    std::ofstream(folder / (name + "_0.obj"), std::ios::binary) << objects;
    std::ofstream(folder / (name + "_0.tls"), std::ios::binary) << tiles;
    std::ofstream(folder / (name + "_0.wll"), std::ios::binary) << walls;
}

// The editor as a user starts it: the content folder prepared (a test puts
// its levels there before Start), a home folder of its own, the test
// display; Start runs `-editor` into the editor's room.
struct EditorSession {
    Folder content{"content"};
    Folder home{"home"};
    std::string display = testdisplay::Server::Get().Name();
    std::optional<ProgramRun> game;

    void Start(const char* backEnd = "")
    {
        game.emplace(GameOptions(EditorArguments(backEnd), home.Path(), content.Path(), display));
        ASSERT_TRUE(game->Started());
        ASSERT_NO_FATAL_FAILURE(EnterTheEditor(*game, display));
    }
};

// Enter pressed until the save the file chooser asked for has written the
// new level's first floor; the level's header as saved.
std::string ReturnUntilTheNewLevelIsSaved(const std::string& display, const fs::path& folder)
{
    for (int tries = 0; tries < 3000 && !fs::exists(folder / "UNTITLED_0.wll"); ++tries)
        if (!KeyTap(display, "Return")) break;
    const std::vector<uint8_t> saved = ReadAll(folder / "UNTITLED.qwv");
    return std::string(saved.begin(), saved.end());
}

// SIGTERM ends the program with status 0 and nothing of its own on
// standard error.
void EndsCleanlyOnSigterm(ProgramRun& game)
{
    game.Signal(SIGTERM);
    ASSERT_TRUE(game.WaitForExit()) << game.Describe();
    EXPECT_TRUE(game.ExitedWith(0)) << game.Describe();
    EXPECT_TRUE(OwnLines(game.Err()).empty()) << game.Describe();
}

// The level editor as a user reaches it: "-editor" goes through the start-up
// choice into the editor's room; Ctrl+S opens the file chooser in the
// game's window (the game thread holds while it is shown) with the new
// level's name, and Enter saves the level into the level folder, the
// content folder the game runs in: the header and the three files of floor
// 0. SIGTERM in the editor ends the game with status 0 and nothing on
// standard error.
TEST_F(Program, TheEditorSavesANewLevelThroughItsFileChooser)
{
    REQUIRE_TEST_DISPLAY();
    if (access("/usr/bin/xdotool", X_OK) != 0) GTEST_SKIP() << "xdotool is not available";
    EditorSession editor;
    ASSERT_NO_FATAL_FAILURE(PrepareContent(editor.content.Path()));
    ASSERT_NO_FATAL_FAILURE(editor.Start());
    ProgramRun& game = *editor.game;
    const std::string& display = editor.display;

    ASSERT_NO_FATAL_FAILURE(CtrlChordUntilHeld(game, display, "s"));
    EXPECT_EQ(ReturnUntilTheNewLevelIsSaved(display, editor.content.Path()), "UNTITLED\n0\n0\n0\n0");
    for (const char* floor : {"UNTITLED_0.obj", "UNTITLED_0.tls", "UNTITLED_0.wll"})
        EXPECT_TRUE(fs::exists(editor.content.Path() / floor)) << floor;

    ASSERT_NO_FATAL_FAILURE(EndsCleanlyOnSigterm(game));
}

// A damaged level is refused in a box and the level on screen is kept:
// the level folder holds one level whose object file has a line that is no
// number; Ctrl+L opens the chooser, Down picks that level and Enter loads
// it; the game thread is held a second time, by the box that names the
// refusal, and Enter closes it. Ctrl+S then saves the level the editor
// still shows, the new one it started with, under its own name.
// xdotool with these arguments on the display.
bool Xdotool(const std::string& display, const std::vector<std::string>& arguments)
{
    Options options;
    options.arguments = {"/usr/bin/xdotool"};
    options.arguments.insert(options.arguments.end(), arguments.begin(), arguments.end());
    options.environment["DISPLAY"] = display;
    ProgramRun tool(options);
    return tool.Started() && tool.WaitForExit() && tool.ExitedWith(0);
}

// Does the xdotool action and waits until a tick has reported the line it
// brings about once more.
void ActUntilSeen(ProgramRun& game, const std::string& display, const std::vector<std::string>& action,
                  const std::string& line)
{
    const size_t seen = game.OutputCount(line);
    ASSERT_TRUE(Xdotool(display, action));
    ASSERT_TRUE(game.WaitForOutputCount(line, seen + 1)) << line << game.Describe();
}

// An editor chord of Ctrl and a key (code: the key's device code), typed
// until the game has written the line `done` `count` times. The keys reach
// the game once its window has the focus (back from a window that closed):
// a tap of Shift, which the editor passes over, shows when. The key is then
// pressed and let go again one tick seen at a time, as the editor may pass
// over a press in the steps after a window closes; a window the chord
// opens comes in with the key, before the tick reports it, so each wait
// also ends on `done`.
void CtrlChordUntil(ProgramRun& game, const std::string& display, const std::string& key, int code,
                    const std::string& done, size_t count)
{
    const size_t shifts = game.OutputCount("key 160 pressed\n");
    for (int tries = 0; tries < 3000 && game.OutputCount("key 160 pressed\n") == shifts; ++tries)
        ASSERT_TRUE(KeyTap(display, "shift"));
    ASSERT_GT(game.OutputCount("key 160 pressed\n"), shifts) << "keys reach the game" << game.Describe();
    ASSERT_TRUE(KeyAction(display, "keydown", "ctrl"));
    const std::string seen = "key " + std::to_string(code);
    for (int tries = 0; tries < 600 && game.OutputCount(done) < count; ++tries) {
        const std::pair<const char*, std::string> steps[] = {{"keydown", seen + " pressed\n"},
                                                             {"keyup", seen + " released\n"}};
        for (const auto& [action, line] : steps) {
            const size_t before = game.OutputCount(line);
            ASSERT_TRUE(Xdotool(display, {action, key}));
            ASSERT_TRUE(game.WaitForAnyOutputCount({{line, before + 1}, {done, count}})) << game.Describe();
            if (game.OutputCount(done) >= count) break;
        }
    }
    ASSERT_EQ(game.OutputCount(done), count) << "Ctrl+" << key << " leads to " << done << "\n" << game.Describe();
    ASSERT_TRUE(KeyAction(display, "keyup", key));
    ASSERT_TRUE(KeyAction(display, "keyup", "ctrl"));
}

TEST_F(Program, TheEditorRefusesADamagedLevelInABoxAndKeepsItsOwn)
{
    REQUIRE_TEST_DISPLAY();
    if (access("/usr/bin/xdotool", X_OK) != 0) GTEST_SKIP() << "xdotool is not available";
    EditorSession editor;
    ASSERT_NO_FATAL_FAILURE(PrepareContent(editor.content.Path()));
    WriteLevel(editor.content.Path(), "DAMAGED", "DAMAGED\n3\n2\n0\n0", "64\nsixty-four\n0\n0\n0\n0\n", "", "");
    ASSERT_NO_FATAL_FAILURE(editor.Start());
    ProgramRun& game = *editor.game;
    const std::string& display = editor.display;

    ASSERT_NO_FATAL_FAILURE(CtrlChordUntilHeld(game, display, "l"));
    // The only level in the folder: a Down picks it whenever the chooser
    // sees it, and an Enter before that finds no name and is ignored.
    for (int tries = 0; tries < 3000 && game.OutputCount("game thread held") < 2; ++tries)
        for (const char* key : {"Down", "Return"}) ASSERT_TRUE(KeyTap(display, key));
    ASSERT_EQ(game.OutputCount("game thread held"), 2u) << "the refusal's box" << game.Describe();

    // Enter closes the box (its release is reported); then Ctrl+S opens the
    // save's chooser. S is pressed and let go again one tick seen at a time
    // (the editor may pass over a press in the steps after a window closes),
    // and never while the chooser holds the game thread, so that no key
    // meant for the editor reaches the chooser.
    // (The chooser was the first hold and release, the box the second; an
    // Enter of the loop above may have closed the box already.)
    for (int tries = 0; tries < 3000 && game.OutputCount("game thread released") < 2; ++tries)
        ASSERT_TRUE(KeyTap(display, "Return"));
    ASSERT_EQ(game.OutputCount("game thread released"), 2u) << "the box closed" << game.Describe();
    // The save's chooser is the third hold.
    ASSERT_NO_FATAL_FAILURE(CtrlChordUntil(game, display, "s", 83, "game thread held", 3));
    EXPECT_EQ(ReturnUntilTheNewLevelIsSaved(display, editor.content.Path()), "UNTITLED\n0\n0\n0\n0")
        << "the refused level changed nothing";

    ASSERT_NO_FATAL_FAILURE(EndsCleanlyOnSigterm(game));
}

// The pointer as the game reads it in the editor: there the pointer is the
// free one on both back-ends (it is held, and read as a device's motion,
// only while the player aims), and the game takes its place in the window.
struct Pointer {
    ProgramRun& game;
    const std::string& display;

    std::vector<std::string> MoveTo(int x, int y) const { return {"mousemove", std::to_string(x), std::to_string(y)}; }
};

// The pointer rests at (x, y): moved there and then one pixel on, each seen
// by a tick, so that the tick's handlers, which read where the pointer was
// the tick before, have seen it at (x, y). Points are taken inside their
// cells, so that the pixel on stays in the cell.
void PointerRestsAt(const Pointer& pointer, int x, int y)
{
    for (int on : {0, 1})
        ASSERT_NO_FATAL_FAILURE(
            ActUntilSeen(pointer.game, pointer.display, pointer.MoveTo(x + on, y + on),
                         "mouse at " + std::to_string(x + on) + "," + std::to_string(y + on) + "\n"));
}

// At least `ticks` ticks have run: the pointer moved to and fro that many
// times, each move seen by a tick of its own.
void LetTicksPass(const Pointer& pointer, int ticks)
{
    for (int tick = 0; tick < ticks; ++tick) {
        const int x = 700 + tick % 2;
        ASSERT_NO_FATAL_FAILURE(ActUntilSeen(pointer.game, pointer.display, pointer.MoveTo(x, 700),
                                             "mouse at " + std::to_string(x) + ",700\n"));
    }
}

void LeftDown(const Pointer& pointer)
{
    ASSERT_NO_FATAL_FAILURE(ActUntilSeen(pointer.game, pointer.display, {"mousedown", "1"}, "mouse 0 pressed\n"));
}

void LeftUp(const Pointer& pointer)
{
    ASSERT_NO_FATAL_FAILURE(ActUntilSeen(pointer.game, pointer.display, {"mouseup", "1"}, "mouse 0 released\n"));
}

// A left click at (x, y), and a left drag from one point to another.
void ClickAt(const Pointer& pointer, int x, int y)
{
    ASSERT_NO_FATAL_FAILURE(PointerRestsAt(pointer, x, y));
    ASSERT_NO_FATAL_FAILURE(LeftDown(pointer));
    ASSERT_NO_FATAL_FAILURE(LeftUp(pointer));
}

void DragFromTo(const Pointer& pointer, int x1, int y1, int x2, int y2)
{
    ASSERT_NO_FATAL_FAILURE(PointerRestsAt(pointer, x1, y1));
    ASSERT_NO_FATAL_FAILURE(LeftDown(pointer));
    ASSERT_NO_FATAL_FAILURE(PointerRestsAt(pointer, x2, y2));
    ASSERT_NO_FATAL_FAILURE(LeftUp(pointer));
}

// A level file's records of `fields` lines each, as numbers.
std::vector<std::vector<int>> Records(const fs::path& file, size_t fields)
{
    std::ifstream in(file);
    std::vector<std::vector<int>> records;
    std::vector<int> record;
    for (std::string line; std::getline(in, line);) {
        record.push_back(std::stoi(line));
        if (record.size() == fields) records.push_back(std::exchange(record, {}));
    }
    EXPECT_TRUE(record.empty()) << file << " ends in a cut record";
    return records;
}

// The editor's road as a user takes it with the mouse: OK closes the level
// settings the editor opens with; Ctrl+1 is the Build mode; a click on the
// tile sheet of the panel picks its tile at (48, 16) and a drag over four
// columns and three rows lays it there; the wall box toggle, a wall kind from
// the wall palette and a drag lay the walls of a box with their joint tiles.
// Ctrl+S saves the level through the chooser: the floor's files hold the
// twelve tiles, the box's eighteen pieces and the joint tiles along them.
// On both back-ends, the pointer moved to each place (see Pointer).
void LayTilesAndAWallBoxAndSave(const char* backEnd)
{
    EditorSession editor;
    ASSERT_NO_FATAL_FAILURE(PrepareContent(editor.content.Path()));
    ASSERT_NO_FATAL_FAILURE(editor.Start(backEnd));
    ProgramRun& game = *editor.game;
    const std::string& display = editor.display;
    const Pointer pointer{game, display};

    ASSERT_NO_FATAL_FAILURE(ClickAt(pointer, 430, 465));
    // The editor holds its mouse input for ten steps after a window closed.
    ASSERT_NO_FATAL_FAILURE(LetTicksPass(pointer, 12));
    ASSERT_TRUE(KeyAction(display, "keydown", "ctrl"));
    ASSERT_NO_FATAL_FAILURE(ActUntilSeen(game, display, {"keydown", "1"}, "key 49 pressed\n"));
    ASSERT_NO_FATAL_FAILURE(ActUntilSeen(game, display, {"keyup", "1"}, "key 49 released\n"));
    ASSERT_TRUE(KeyAction(display, "keyup", "ctrl"));

    // The sheet's cell (48, 16), then the cells x 96 to 144, y 96 to 128.
    ASSERT_NO_FATAL_FAILURE(ClickAt(pointer, 1048, 199));
    ASSERT_NO_FATAL_FAILURE(DragFromTo(pointer, 104, 104, 152, 136));
    // The wall box toggle, the palette's second kind, a box from (320, 192)
    // to (480, 320).
    ASSERT_NO_FATAL_FAILURE(ClickAt(pointer, 1004, 504));
    ASSERT_NO_FATAL_FAILURE(ClickAt(pointer, 1032, 532));
    ASSERT_NO_FATAL_FAILURE(DragFromTo(pointer, 328, 200, 456, 296));

    ASSERT_NO_FATAL_FAILURE(CtrlChordUntilHeld(game, display, "s"));
    EXPECT_EQ(ReturnUntilTheNewLevelIsSaved(display, editor.content.Path()), "UNTITLED\n0\n0\n0\n0");
    ASSERT_NO_FATAL_FAILURE(EndsCleanlyOnSigterm(game));

    std::set<std::pair<int, int>> floor, joints;
    std::set<int> sheets;
    for (const std::vector<int>& tile : Records(editor.content.Path() / "UNTITLED_0.tls", 6)) {
        if (tile[5] == 1001) {
            floor.insert({tile[3], tile[4]});
            sheets.insert(tile[0]);
            EXPECT_EQ(tile[1], 48) << "the tile picked from the sheet";
            EXPECT_EQ(tile[2], 16) << "the tile picked from the sheet";
        } else {
            ASSERT_EQ(tile[5], -99) << "a tile of no layer the editor lays";
            joints.insert({tile[3], tile[4]});
        }
    }
    std::set<std::pair<int, int>> cells;
    for (int x = 96; x <= 144; x += 16)
        for (int y = 96; y <= 128; y += 16) cells.insert({x, y});
    EXPECT_EQ(floor, cells);
    EXPECT_EQ(sheets.size(), 1u);

    // Two kinds of piece: the across pieces on the top and bottom edges,
    // the down pieces on the left and right ones.
    std::map<int, std::set<std::pair<int, int>>> pieces;
    size_t pieceCount = 0;
    for (const std::vector<int>& piece : Records(editor.content.Path() / "UNTITLED_0.wll", 5)) {
        pieces[piece[0]].insert({piece[1], piece[2]});
        ++pieceCount;
    }
    std::set<std::pair<int, int>> across, down;
    for (int x = 320; x <= 448; x += 32) across.insert({{x, 192}, {x, 320}});
    for (int y = 192; y <= 288; y += 32) down.insert({{320, y}, {480, y}});
    EXPECT_EQ(pieceCount, 18u);
    ASSERT_EQ(pieces.size(), 2u);
    const std::set<std::pair<int, int>>& first = pieces.begin()->second;
    const std::set<std::pair<int, int>>& second = std::next(pieces.begin())->second;
    EXPECT_TRUE((first == across && second == down) || (first == down && second == across))
        << "the pieces are not the box's edges";
    ASSERT_FALSE(joints.empty()) << "the walls have no joint tiles";
    for (const auto& [x, y] : joints) {
        EXPECT_TRUE(x >= 312 && x <= 512 && y >= 184 && y <= 352)
            << "a joint tile away from the box at " << x << "," << y;
    }
}

TEST_F(Program, TheEditorLaysTilesAndAWallBoxWithTheMouseAndSavesThem)
{
    REQUIRE_TEST_DISPLAY();
    if (access("/usr/bin/xdotool", X_OK) != 0) GTEST_SKIP() << "xdotool is not available";
    for (const char* backEnd : kBackEnds) {
        SCOPED_TRACE(backEnd[0] != '\0' ? backEnd : "default back-end");
        ASSERT_NO_FATAL_FAILURE(LayTilesAndAWallBoxAndSave(backEnd));
    }
}

// A small level for the inspector in the level folder: a walled room of
// 13 by 7 pieces with a floor, the player and the car that brings him, and
// the markers given besides.
constexpr int kRoadWalls = 2 * 13 + 2 * 7;
void WriteRoadLevel(const fs::path& folder, const std::string& name = "ROAD", const std::string& markers = "")
{
    const auto lines = [](std::initializer_list<int> values) {
        std::string text;
        for (int v : values) text += std::to_string(v) + "\n";
        return text;
    };
    std::string walls, tiles;
    for (int x = 128; x < 544; x += 32) walls += lines({7, x, 128, 62, 0}) + lines({7, x, 352, 62, 0});
    for (int y = 128; y < 352; y += 32) walls += lines({8, 128, y, 63, 0}) + lines({8, 544, y, 63, 0});
    for (int x = 128; x < 544; x += 16)
        for (int y = 128; y < 352; y += 16) tiles += lines({2, 0, 0, x, y, 1001});
    WriteLevel(folder, name, name + "\n1\n0\n0\n0",
               lines({1582, 224, 224, 1243, 0, 763, 0}) + lines({1583, 192, 272, 1258, 0, 764, 0}) + markers, tiles,
               walls);
}

// The editor started on prepared content whose level folder holds the road
// level.
void StartOnTheRoadLevel(EditorSession& editor)
{
    ASSERT_NO_FATAL_FAILURE(PrepareContent(editor.content.Path()));
    WriteRoadLevel(editor.content.Path());
    ASSERT_NO_FATAL_FAILURE(editor.Start());
}

// The room the last "entered room" line names, and the instances it held.
std::pair<int, int> LastRoomEntered(ProgramRun& game)
{
    const std::string out = game.Out();
    const size_t at = out.rfind("entered room ");
    int room = -1, tick = 0, instances = 0;
    if (at == std::string::npos ||
        std::sscanf(out.c_str() + at, "entered room %d at tick %d instances %d", &room, &tick, &instances) != 3)
        return {-1, 0};
    return {room, instances};
}

// Ctrl+L loads the only level of the folder (the chooser's release says
// when), Ctrl+P plays it: the level title card's room 5, which moves on by
// itself to the play room (some 280 ticks on). Every step ends well within
// CTest's limit, so that a step the game never answered fails with the
// program's output.
constexpr std::chrono::seconds kTitleCardLimit{120};
void LoadAndPlayTheLevel(ProgramRun& game, const std::string& display)
{
    const size_t released = game.OutputCount("game thread released") + 1;
    const size_t cards = game.OutputCount("entered room 5 at tick ") + 1;
    if (released == 1) ASSERT_NO_FATAL_FAILURE(CtrlChordUntilHeld(game, display, "l"));
    else ASSERT_NO_FATAL_FAILURE(CtrlChordUntil(game, display, "l", 76, "game thread held", released));
    for (int tries = 0; tries < 600 && game.OutputCount("game thread released") < released; ++tries)
        for (const char* key : {"Down", "Return"}) ASSERT_TRUE(KeyTap(display, key));
    ASSERT_EQ(game.OutputCount("game thread released"), released) << "the chooser loads the level\n" << game.Describe();

    ASSERT_NO_FATAL_FAILURE(CtrlChordUntil(game, display, "p", 80, "entered room 5 at tick ", cards));
    const size_t rooms = game.OutputCount("entered room ");
    ASSERT_TRUE(game.WaitForOutputCount("entered room ", rooms + 1, kTitleCardLimit)) << "the title card moves on\n"
                                                                                      << game.Describe();
}

// A level played from the editor: Ctrl+L loads the small level, Ctrl+P
// plays it: the level title card's room 5, then the play room made for the
// test play, which the loader fills with the level's walls and markers'
// objects. SIGTERM in the play ends the game with status 0 and nothing on
// standard error.
TEST_F(Program, TheEditorPlaysItsLevelThroughTheTitleCardInAPlayRoom)
{
    REQUIRE_TEST_DISPLAY();
    if (access("/usr/bin/xdotool", X_OK) != 0) GTEST_SKIP() << "xdotool is not available";
    EditorSession editor;
    ASSERT_NO_FATAL_FAILURE(StartOnTheRoadLevel(editor));
    ProgramRun& game = *editor.game;
    ASSERT_NO_FATAL_FAILURE(LoadAndPlayTheLevel(game, editor.display));
    const auto [room, instances] = LastRoomEntered(game);
    ASSERT_NE(room, -1) << game.Describe();
    EXPECT_NE(room, 5) << game.Describe();
    EXPECT_NE(room, 1) << game.Describe();
    EXPECT_GT(instances, kRoadWalls + 2) << "the walls, the player and the car" << game.Describe();

    ASSERT_NO_FATAL_FAILURE(EndsCleanlyOnSigterm(game));
}

// tools/workshop.py with these arguments for the home folder; its output.
std::string WorkshopTool(const fs::path& home, const std::vector<std::string>& arguments)
{
    Options options;
    options.arguments = {RK_PYTHON, std::string(RK_SOURCE_DIR) + "/tools/workshop.py"};
    options.arguments.insert(options.arguments.end(), arguments.begin(), arguments.end());
    options.environment = {{"HOME", home.string()}, {"XDG_DOCUMENTS_DIR", std::nullopt}};
    ProgramRun tool(options);
    EXPECT_TRUE(tool.Started() && tool.WaitForExit() && tool.ExitedWith(0)) << tool.Describe();
    return tool.Out();
}

// Waits until the file is there (or, with present false, gone).
bool FileComes(const fs::path& file, bool present = true)
{
    for (int tries = 0; tries < 600 && fs::exists(file) != present; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return fs::exists(file) == present;
}

// The Workshop as a player meets it: tools/workshop.py publishes a saved
// level as the player's item and as another player's, which the player
// subscribes to. A start with Steam mirrors both into the game's folder,
// the own item under "1/My/", the other under "1/Subscriptions/", each
// package beside its four entries, which are the level's files;
// unsubscribing while the game runs removes that item's files only. A
// start with -gl, which has no Steam, makes no Workshop folder.
TEST_F(Program, TheWorkshopMirrorFollowsTheToolsItemsOnlyWithSteam)
{
    REQUIRE_TEST_DISPLAY();
    Folder content("content");
    ASSERT_NO_FATAL_FAILURE(PrepareContent(content.Path()));
    WriteRoadLevel(content.Path());
    const std::string level = (content.Path() / "ROAD.qwv").string();
    for (const char* backEnd : kBackEnds) {
        SCOPED_TRACE(BackEndName(backEnd));
        Folder home("home");
        EXPECT_EQ(WorkshopTool(home.Path(), {"publish", level}), "1001\n");
        EXPECT_EQ(WorkshopTool(home.Path(), {"publish", level, "--owner", "other"}), "1002\n");
        WorkshopTool(home.Path(), {"subscribe", "1002"});
        ProgramRun game(
            GameOptions(GameArguments(backEnd), home.Path(), content.Path(), testdisplay::Server::Get().Name()));
        ASSERT_TRUE(game.Started());
        ASSERT_TRUE(game.WaitForOutput(kLoopLine)) << game.Describe();
        const fs::path mirror = GameFolderIn(home.Path()) / "Levels" / "Workshop" / "1";
        if (backEnd[0] != '\0') {
            // Well into the start: the logos' room follows some 490 ticks on.
            ASSERT_TRUE(game.WaitForOutput("entered room 44 at tick ", false, kSplashLimit)) << game.Describe();
            EXPECT_FALSE(fs::exists(GameFolderIn(home.Path()) / "Levels")) << "a Workshop folder without Steam";
            ASSERT_NO_FATAL_FAILURE(EndsCleanlyOnSigterm(game));
            continue;
        }
        for (const fs::path& package : {mirror / "My" / "1001.lvl", mirror / "Subscriptions" / "1002.lvl"}) {
            ASSERT_TRUE(FileComes(package)) << package << game.Describe();
            const std::string base = package.stem().string();
            for (const char* ending : {".qwv", "_0.obj", "_0.tls", "_0.wll"}) {
                const std::string entry = std::string(ending).substr(std::string(ending).size() - 4);
                EXPECT_EQ(ReadAll(package.parent_path() / (base + entry)),
                          ReadAll(content.Path() / ("ROAD" + std::string(ending))))
                    << base << entry;
            }
        }
        EXPECT_FALSE(fs::exists(mirror / "Subscriptions" / "1001.lvl")) << "the own item stored twice";

        WorkshopTool(home.Path(), {"unsubscribe", "1002"});
        EXPECT_TRUE(FileComes(mirror / "Subscriptions" / "1002.lvl", false)) << game.Describe();
        EXPECT_TRUE(fs::is_empty(mirror / "Subscriptions"));
        for (const char* entry : {"1001.lvl", "1001.qwv", "1001.obj", "1001.tls", "1001.wll"})
            EXPECT_TRUE(fs::exists(mirror / "My" / entry)) << entry;
        ASSERT_NO_FATAL_FAILURE(EndsCleanlyOnSigterm(game));
    }
}

// A key pressed and let go, the press and the release each seen by a tick
// before the next step. The keys of a test that taps only this way never
// share a tick: a menu that answers several keys of one tick in an order of
// its own (the pause menu moves its selection before Enter acts) sees them
// one by one, as they were typed.
void KeyTapSeenAlone(ProgramRun& game, const std::string& display, const std::string& key, int code)
{
    const std::string seen = "key " + std::to_string(code);
    ASSERT_NO_FATAL_FAILURE(ActUntilSeen(game, display, {"keydown", key}, seen + " pressed\n"));
    ASSERT_NO_FATAL_FAILURE(ActUntilSeen(game, display, {"keyup", key}, seen + " released\n"));
}

// Escape pauses the test play (the pause room, 96), W takes the pause menu's
// selection from PLAY up to its last row, EJECT, and Enter there goes to the
// editor's room.
void EjectFromTheTestPlay(ProgramRun& game, const std::string& display, int playRoom)
{
    constexpr int kPauseRoom = 96;
    const std::string pause = "entered room " + std::to_string(kPauseRoom) + " at tick ";
    const size_t pauses = game.OutputCount(pause);
    // The play refuses the pause while it fades in: Escape again while the
    // play room is the last one entered. The tick that pauses reports the
    // pause room before the tick that sees Escape let go.
    for (int tries = 0; tries < 200 && LastRoomEntered(game).first == playRoom; ++tries)
        ASSERT_NO_FATAL_FAILURE(KeyTapSeenAlone(game, display, "Escape", 27));
    ASSERT_EQ(LastRoomEntered(game).first, kPauseRoom) << "Escape pauses the test play\n" << game.Describe();
    ASSERT_EQ(game.OutputCount(pause), pauses + 1) << game.Describe();

    const size_t rooms = game.OutputCount("entered room ");
    ASSERT_NO_FATAL_FAILURE(KeyTapSeenAlone(game, display, "w", 87));
    ASSERT_NO_FATAL_FAILURE(KeyTapSeenAlone(game, display, "Return", 13));
    ASSERT_TRUE(game.WaitForOutputCount("entered room ", rooms + 1)) << "Enter on EJECT leaves the pause room\n"
                                                                     << game.Describe();
    ASSERT_EQ(LastRoomEntered(game).first, 1) << "EJECT in a test play leads to the editor\n" << game.Describe();
}

// From the test play back to the editor: Escape pauses the play (the pause
// room, 96), W takes the pause menu's selection from PLAY up to its last
// row, EJECT, and Enter there goes to the editor's room; the editor there
// shows the level as it was before the play, from the copy the export
// kept (the level's files are gone meanwhile): Ctrl+S offers the level's
// own name and saves its walls and header again.
TEST_F(Program, TheTestPlaysPauseMenuReturnsToTheEditorWithTheLevelPlayed)
{
    REQUIRE_TEST_DISPLAY();
    if (access("/usr/bin/xdotool", X_OK) != 0) GTEST_SKIP() << "xdotool is not available";
    EditorSession editor;
    ASSERT_NO_FATAL_FAILURE(StartOnTheRoadLevel(editor));
    ProgramRun& game = *editor.game;
    const std::string& display = editor.display;
    const std::vector<uint8_t> walls = ReadAll(editor.content.Path() / "ROAD_0.wll");
    ASSERT_NO_FATAL_FAILURE(LoadAndPlayTheLevel(game, display));
    const int playRoom = LastRoomEntered(game).first;
    for (const char* file : {"ROAD.qwv", "ROAD_0.obj", "ROAD_0.tls", "ROAD_0.wll"})
        fs::remove(editor.content.Path() / file);

    ASSERT_NO_FATAL_FAILURE(EjectFromTheTestPlay(game, display, playRoom));

    ASSERT_NO_FATAL_FAILURE(
        CtrlChordUntil(game, display, "s", 83, "game thread held", game.OutputCount("game thread held") + 1));
    for (int tries = 0; tries < 3000 && !fs::exists(editor.content.Path() / "ROAD_0.wll"); ++tries)
        if (!KeyTap(display, "Return")) break;
    const std::vector<uint8_t> header = ReadAll(editor.content.Path() / "ROAD.qwv");
    EXPECT_EQ(std::string(header.begin(), header.end()), "ROAD\n1\n0\n0\n0");
    EXPECT_EQ(ReadAll(editor.content.Path() / "ROAD_0.wll"), walls) << "the played level's walls came back";
    EXPECT_FALSE(fs::exists(editor.content.Path() / "UNTITLED_0.wll")) << "a new level in its place";
    ASSERT_NO_FATAL_FAILURE(EndsCleanlyOnSigterm(game));
}

// Test plays one after another, with another level loaded between them: the
// road level is played and left with EJECT; its files make way for the
// yard's, the same room with an enemy more (a gang patrol with a bat), and
// Ctrl+L loads it, Ctrl+P plays it: the play room is entered afresh with the
// yard's instances, more than the road's, not with the first play's room as
// it was left. The yard played once more after another EJECT starts as
// fresh as the first time.
TEST_F(Program, TheNextTestPlayStartsAfreshWithTheLevelLoadedBetween)
{
    REQUIRE_TEST_DISPLAY();
    if (access("/usr/bin/xdotool", X_OK) != 0) GTEST_SKIP() << "xdotool is not available";
    EditorSession editor;
    ASSERT_NO_FATAL_FAILURE(StartOnTheRoadLevel(editor));
    ProgramRun& game = *editor.game;
    const std::string& display = editor.display;

    ASSERT_NO_FATAL_FAILURE(LoadAndPlayTheLevel(game, display));
    const auto [playRoom, road] = LastRoomEntered(game);
    ASSERT_NO_FATAL_FAILURE(EjectFromTheTestPlay(game, display, playRoom));

    for (const char* file : {"ROAD.qwv", "ROAD_0.obj", "ROAD_0.tls", "ROAD_0.wll"})
        fs::remove(editor.content.Path() / file);
    WriteRoadLevel(editor.content.Path(), "YARD", "10\n384\n256\n202\n0\n941\n0\n");
    ASSERT_NO_FATAL_FAILURE(LoadAndPlayTheLevel(game, display));
    const auto [yardRoom, yard] = LastRoomEntered(game);
    EXPECT_EQ(yardRoom, playRoom) << "the one play room serves every test play";
    EXPECT_GT(yard, road) << "the yard's enemy besides the road's instances: the play room made afresh\n"
                          << game.Describe();

    ASSERT_NO_FATAL_FAILURE(EjectFromTheTestPlay(game, display, yardRoom));
    const size_t cards = game.OutputCount("entered room 5 at tick ") + 1;
    ASSERT_NO_FATAL_FAILURE(CtrlChordUntil(game, display, "p", 80, "entered room 5 at tick ", cards));
    const size_t rooms = game.OutputCount("entered room ");
    ASSERT_TRUE(game.WaitForOutputCount("entered room ", rooms + 1, kTitleCardLimit)) << game.Describe();
    EXPECT_EQ(LastRoomEntered(game).second, yard) << "the same level played again starts as it did";
    ASSERT_NO_FATAL_FAILURE(EndsCleanlyOnSigterm(game));
}

}  // namespace
