/*
 * Puts settings files into a temporary Documents folder, asks for the configured window and
 * compares the answers, the bytes left on disk and the words on standard error. The first question
 * reads the file and the later ones are answered from memory, so a test must forget the settings
 * before a changed file counts. The desktop size plays two parts: it limits what a file may ask
 * for and supplies the values written when the file is missing or damaged. It must therefore be
 * set before the first question.
 */
#include "Software/Code/base/WindowSettings.h"

#include "engine/files/TxFileSystem.h"
#include "engine/graphics/TxDesktopRect.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Lays the values out as the file does: four bytes each, lowest byte first, in the order width,
// height, vsync, mode. 1280 becomes 00 05 00 00. The cast to unsigned keeps the shifts well
// defined for negative values, so -3 becomes FD FF FF FF.
std::vector<uint8_t> Words(std::initializer_list<int32_t> values)
{
    std::vector<uint8_t> bytes;
    for (int32_t value : values)
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
    return bytes;
}

// The config folder lives under the Documents folder, here a temporary one.
class WindowSettingsFile : public ::testing::Test {
protected:
    // The process id in the folder's name keeps test processes running side by side apart, and
    // removing the folder first clears what an ended process with the same id left behind.
    void SetUp() override
    {
        root_ = fs::temp_directory_path() / ("window_settings_" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        // The old value is copied before it is replaced. An empty optional means the variable was
        // not set, which TearDown restores by unsetting it and not by making it empty.
        const char* documents = std::getenv("XDG_DOCUMENTS_DIR");
        if (documents) savedDocuments_ = documents;
        setenv("XDG_DOCUMENTS_DIR", root_.c_str(), 1);
        TxSetDesktopSize(1920, 1080);
        window_settings_forget();
    }

    // The file system object and the cached settings go first, so that nothing made for the
    // temporary folder is carried into a later test. The folder itself is deleted last.
    void TearDown() override
    {
        TxFileSystem::Destroy();
        window_settings_forget();
        // A size of zero by zero means that the desktop is unknown.
        TxSetDesktopSize(0, 0);
        if (savedDocuments_) setenv("XDG_DOCUMENTS_DIR", savedDocuments_->c_str(), 1);
        else unsetenv("XDG_DOCUMENTS_DIR");
        fs::remove_all(root_);
    }

    fs::path FilePath() const { return root_ / "My Games" / "Quillwave2" / "window.dat"; }

    // Creates the folders first, because an output stream does not create them and Reset removes
    // them. An existing file is replaced whole.
    void WriteFile(const std::vector<uint8_t>& bytes)
    {
        fs::create_directories(FilePath().parent_path());
        std::ofstream out(FilePath(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::vector<uint8_t> ReadFile() const { return ReadFile(FilePath()); }
    // A file that cannot be opened gives no bytes, the same result as an empty file.
    static std::vector<uint8_t> ReadFile(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Gives each case of a loop a fresh start: no cached settings, no window.dat and no
    // window.dat.damaged from the case before. The desktop size is left as it was.
    void Reset()
    {
        TxFileSystem::Destroy();
        window_settings_forget();
        fs::remove_all(root_ / "My Games");
    }

    fs::path root_;
    std::optional<std::string> savedDocuments_;
};

TEST_F(WindowSettingsFile, ReadsWhatTheFileHoldsWithinWhatTheDesktopShows)
{
    struct Case {
        const char* name;
        std::optional<std::vector<uint8_t>> file;
        WindowSettings expected;
        bool flag;
    };
    // The accepted sizes include both limits, 640x360 and the full 1920x1080 desktop. The flag is
    // true only for a vsync above zero: 5 and 1 give true, 0 and -3 give false.
    const Case cases[] = {
        {"full file", Words({1280, 720, 0, 0}), {1280, 720, 0, 0}, false},
        {"borderless with vsync", Words({800, 600, 5, 2}), {800, 600, 5, 2}, true},
        {"the smallest window", Words({640, 360, 1, 0}), {640, 360, 1, 0}, true},
        {"the whole desktop", Words({1920, 1080, 1, 1}), {1920, 1080, 1, 1}, true},
        {"negative vsync is off", Words({1280, 720, -3, 0}), {1280, 720, -3, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        ASSERT_TRUE(c.file.has_value());
        WriteFile(*c.file);
        // Capturing starts before the first question, since that is when the file is read and a
        // complaint would be written.
        testing::internal::CaptureStderr();
        EXPECT_EQ(GetConfiguredWindowWidth(), c.expected.width);
        EXPECT_EQ(GetConfiguredWindowHeight(), c.expected.height);
        EXPECT_EQ(GetConfiguredWindowMode(), c.expected.mode);
        EXPECT_EQ(GetConfiguredWindowFlag(), c.flag);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(ReadFile(), *c.file) << "reading never rewrites the file";
    }
}

// Settings no window can take hid the game (a 1x1 window) or could not be
// shown, and a file of other than its 16 bytes was cut or overwritten: they
// count as a missing file, which is written again from the desktop, once
// its bytes are set aside as window.dat.damaged; standard error names the
// file once.
TEST_F(WindowSettingsFile, DamagedFileIsSetAsideAndReplacedByTheDesktopsSettings)
{
    const std::vector<uint8_t> random = {0x9c, 0x3e, 0x71, 0xd2, 0x05, 0xaf, 0x48, 0xe6,
                                         0x13, 0xbb, 0x60, 0x2a, 0xf7, 0x84, 0x59, 0xc1};
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        // Cases that give no desktop use this size; only the one with a smaller desktop overrides
        // it.
        int32_t desktopWidth = 1920;
        int32_t desktopHeight = 1080;
    };
    // Several cases miss a limit by one: a width of 639 against 640, 1921 against 1920, a height
    // of 1081 against 1080, and mode 3 where 2 is the highest accepted. The short and long ones
    // fail by length alone: two values make 8 bytes and five make 20, not 16. On the 1280x720
    // desktop the fixed default of 1440x768 would not fit, so the desktop's own size must be used.
    const Case cases[] = {
        {"sixteen zero bytes", std::vector<uint8_t>(16, 0)},
        {"sixteen random bytes", random},
        {"a 1x1 window", Words({1, 1, 1, 0})},
        {"no size", Words({0, -20, 1, 0})},
        {"negative width", Words({-1280, 720, 1, 0})},
        {"below the smallest window", Words({639, 720, 1, 0})},
        {"wider than the desktop", Words({1921, 1080, 1, 0})},
        {"taller than the desktop", Words({1920, 1081, 1, 2})},
        {"huge size", Words({100000, 70000, 1, 0})},
        {"unknown mode", Words({1280, 720, 1, 3})},
        {"negative mode", Words({1280, 720, 1, -7})},
        {"cut short with a width of zero", Words({0})},
        {"cut short, the defaults wider than the desktop", Words({1280}), 1280, 720},
        {"width and height only", Words({1920, 1080})},
        {"a partial field", {{0x00, 0x04, 0x00, 0x00, 0x21, 0x03}}},
        {"empty file", std::vector<uint8_t>{}},
        {"bytes after the fields", Words({640, 480, 0, 1, 99})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // Set after Reset and before the first question, because the replacement values are taken
        // from the desktop at that moment.
        TxSetDesktopSize(c.desktopWidth, c.desktopHeight);
        const int32_t desktopWidth = c.desktopWidth;
        const int32_t desktopHeight = c.desktopHeight;
        WriteFile(c.file);
        testing::internal::CaptureStderr();
        EXPECT_EQ(GetConfiguredWindowWidth(), desktopWidth);
        EXPECT_EQ(GetConfiguredWindowHeight(), desktopHeight);
        EXPECT_EQ(GetConfiguredWindowMode(), 1);
        EXPECT_TRUE(GetConfiguredWindowFlag());
        // The text is compared whole after four questions, so a second report from any of them
        // would fail the case.
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "qwv2: the settings file \"config:window.dat\" is damaged: its defaults are used and it is "
                  "written again; its bytes are kept in \"window.dat.damaged\"\n");
        // The replacement has the desktop's size, vsync on and mode 1, and it must itself pass as
        // a valid file at the next start.
        EXPECT_EQ(ReadFile(), Words({desktopWidth, desktopHeight, 1, 1}));
        EXPECT_EQ(ReadFile(FilePath().string() + ".damaged"), c.file);

        // The file written again is read as it stands at the next start.
        window_settings_forget();
        testing::internal::CaptureStderr();
        EXPECT_EQ(GetConfiguredWindowWidth(), desktopWidth);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

// A file cut anywhere is not taken for settings: every truncation is named,
// set aside whole and written again from the desktop.
TEST_F(WindowSettingsFile, EveryTruncationIsSetAsideAndWrittenAgain)
{
    // The full file is valid, so each cut fails for its length and not for its values. The loop
    // covers 0 to 15 bytes, including 4, 8 and 12, where the cut falls between two fields and
    // leaves whole values behind.
    const std::vector<uint8_t> full = Words({1280, 720, 0, 2});
    for (size_t size = 0; size < full.size(); ++size) {
        SCOPED_TRACE(testing::Message() << "cut to " << size << " bytes");
        Reset();
        const std::vector<uint8_t> cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(size));
        WriteFile(cut);
        testing::internal::CaptureStderr();
        EXPECT_EQ(GetConfiguredWindowWidth(), 1920);
        EXPECT_EQ(GetConfiguredWindowMode(), 1);
        EXPECT_NE(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(ReadFile(), Words({1920, 1080, 1, 1}));
        EXPECT_EQ(ReadFile(FilePath().string() + ".damaged"), cut);
    }
}

// A folder, or a file whose reads fail, at the file's place: named, set
// aside, and the settings can be saved again.
TEST_F(WindowSettingsFile, AFolderOrAnUnreadableFileIsSetAsideAndWrittenAgain)
{
    struct Case {
        const char* name;
        // Puts the obstacle at the given path and returns whether that worked. Lambdas without
        // captures convert to this plain function pointer.
        bool (*make)(const fs::path& path);
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& path) { return fs::create_directories(path / "inside"); }},
        // Reads of this process's memory at its first page fail even for root.
        {"unreadable", [](const fs::path& path) { return symlink("/proc/self/mem", path.c_str()) == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // Reset has removed the folders, and a symbolic link cannot be made in a folder that is
        // missing.
        fs::create_directories(FilePath().parent_path());
        ASSERT_TRUE(c.make(FilePath()));
        testing::internal::CaptureStderr();
        EXPECT_EQ(GetConfiguredWindowWidth(), 1920);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "qwv2: the settings file \"config:window.dat\" is damaged: its defaults are used and it is "
                  "written again; its bytes are kept in \"window.dat.damaged\"\n");
        // Reading the new settings back shows that the obstacle was moved away and not written
        // through.
        EXPECT_EQ(ReadFile(), Words({1920, 1080, 1, 1}));
        // Looks at the moved entry itself without following it, so a symbolic link counts as
        // present whatever its target is.
        EXPECT_TRUE(fs::exists(fs::symlink_status(FilePath().string() + ".damaged")));
    }
}

// Whichever question comes first creates the file; here it is the mode. The values answered and
// the values written must agree.
TEST_F(WindowSettingsFile, MissingFileIsWrittenFromTheDesktop)
{
    EXPECT_EQ(GetConfiguredWindowMode(), 1);
    EXPECT_EQ(GetConfiguredWindowWidth(), 1920);
    EXPECT_EQ(GetConfiguredWindowHeight(), 1080);
    EXPECT_TRUE(GetConfiguredWindowFlag());
    EXPECT_EQ(ReadFile(), Words({1920, 1080, 1, 1}));

    // Cached: a changed file takes effect only at the next start.
    WriteFile(Words({800, 600, 0, 0}));
    // The new file is valid, so the old answer can only come from the cached settings.
    EXPECT_EQ(GetConfiguredWindowWidth(), 1920);
    window_settings_forget();
    EXPECT_EQ(GetConfiguredWindowWidth(), 800);
}

// With no desktop to measure there is nothing sound to write, so the fixed defaults of 1440x768 in
// mode 0 are used for this run and the disk is left alone.
TEST_F(WindowSettingsFile, UnknownDesktopLeavesTheDefaultsAndWritesNothing)
{
    TxSetDesktopSize(0, 0);
    EXPECT_EQ(GetConfiguredWindowWidth(), 1440);
    EXPECT_EQ(GetConfiguredWindowHeight(), 768);
    EXPECT_EQ(GetConfiguredWindowMode(), 0);
    EXPECT_FALSE(fs::exists(FilePath()));

    // A damaged file then gives the defaults too, and stays as it is: nothing
    // is written in its place.
    Reset();
    TxSetDesktopSize(0, 0);
    WriteFile(std::vector<uint8_t>(16, 0));
    testing::internal::CaptureStderr();
    EXPECT_EQ(GetConfiguredWindowWidth(), 1440);
    EXPECT_EQ(GetConfiguredWindowMode(), 0);
    // The damage is still reported although the file is neither moved nor replaced.
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(ReadFile(), std::vector<uint8_t>(16, 0));
}

}  // namespace
