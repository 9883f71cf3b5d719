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
    void SetUp() override
    {
        root_ = fs::temp_directory_path() / ("window_settings_" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        const char* documents = std::getenv("XDG_DOCUMENTS_DIR");
        if (documents) savedDocuments_ = documents;
        setenv("XDG_DOCUMENTS_DIR", root_.c_str(), 1);
        TxSetDesktopSize(1920, 1080);
        window_settings_forget();
    }

    void TearDown() override
    {
        TxFileSystem::Destroy();
        window_settings_forget();
        TxSetDesktopSize(0, 0);
        if (savedDocuments_) setenv("XDG_DOCUMENTS_DIR", savedDocuments_->c_str(), 1);
        else unsetenv("XDG_DOCUMENTS_DIR");
        fs::remove_all(root_);
    }

    fs::path FilePath() const { return root_ / "My Games" / "Quillwave2" / "window.dat"; }

    void WriteFile(const std::vector<uint8_t>& bytes)
    {
        fs::create_directories(FilePath().parent_path());
        std::ofstream out(FilePath(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::vector<uint8_t> ReadFile() const
    {
        std::ifstream in(FilePath(), std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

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
    const Case cases[] = {
        {"full file", Words({1280, 720, 0, 0}), {1280, 720, 0, 0}, false},
        {"borderless with vsync", Words({800, 600, 5, 2}), {800, 600, 5, 2}, true},
        {"width and height only", Words({1920, 1080}), {1920, 1080, 1, 0}, true},
        {"a partial field is not read", {{0x00, 0x04, 0x00, 0x00, 0x21, 0x03}}, {1024, 768, 1, 0}, true},
        {"empty file", std::vector<uint8_t>{}, {1440, 768, 1, 0}, true},
        {"bytes after the fields", Words({640, 480, 0, 1, 99}), {640, 480, 0, 1}, false},
        {"unknown mode is windowed", Words({1280, 720, 1, 3}), {1280, 720, 1, 0}, true},
        {"negative mode is windowed", Words({1280, 720, 1, -7}), {1280, 720, 1, 0}, true},
        {"huge size fits the desktop", Words({100000, 70000, 1, 0}), {1920, 1080, 1, 0}, true},
        {"no size gives the smallest window", Words({0, -20, 1, 0}), {1, 1, 1, 0}, true},
        {"negative vsync is off", Words({1280, 720, -3, 0}), {1280, 720, -3, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        ASSERT_TRUE(c.file.has_value());
        WriteFile(*c.file);
        EXPECT_EQ(GetConfiguredWindowWidth(), c.expected.width);
        EXPECT_EQ(GetConfiguredWindowHeight(), c.expected.height);
        EXPECT_EQ(GetConfiguredWindowMode(), c.expected.mode);
        EXPECT_EQ(GetConfiguredWindowFlag(), c.flag);
        EXPECT_EQ(ReadFile(), *c.file) << "reading never rewrites the file";
    }
}

TEST_F(WindowSettingsFile, EveryTruncationKeepsItsWholeFieldsAndDefaultsTheRest)
{
    const std::vector<uint8_t> full = Words({1280, 720, 0, 2});
    const WindowSettings fields{1280, 720, 0, 2};
    for (size_t size = 0; size < full.size(); ++size) {
        SCOPED_TRACE(testing::Message() << "cut to " << size << " bytes");
        Reset();
        WriteFile(std::vector<uint8_t>(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(size)));
        const size_t whole = size / 4;
        EXPECT_EQ(GetConfiguredWindowWidth(), whole > 0 ? fields.width : kWindowSettingsDefaults.width);
        EXPECT_EQ(GetConfiguredWindowHeight(), whole > 1 ? fields.height : kWindowSettingsDefaults.height);
        EXPECT_EQ(GetConfiguredWindowFlag(), whole > 2 ? fields.vsync > 0 : kWindowSettingsDefaults.vsync > 0);
        EXPECT_EQ(GetConfiguredWindowMode(), kWindowSettingsDefaults.mode);
    }
}

TEST_F(WindowSettingsFile, MissingFileIsWrittenFromTheDesktop)
{
    EXPECT_EQ(GetConfiguredWindowMode(), 1);
    EXPECT_EQ(GetConfiguredWindowWidth(), 1920);
    EXPECT_EQ(GetConfiguredWindowHeight(), 1080);
    EXPECT_TRUE(GetConfiguredWindowFlag());
    EXPECT_EQ(ReadFile(), Words({1920, 1080, 1, 1}));

    // Cached: a changed file takes effect only at the next start.
    WriteFile(Words({800, 600, 0, 0}));
    EXPECT_EQ(GetConfiguredWindowWidth(), 1920);
    window_settings_forget();
    EXPECT_EQ(GetConfiguredWindowWidth(), 800);
}

TEST_F(WindowSettingsFile, UnknownDesktopLeavesTheDefaultsAndWritesNothing)
{
    TxSetDesktopSize(0, 0);
    EXPECT_EQ(GetConfiguredWindowWidth(), 1440);
    EXPECT_EQ(GetConfiguredWindowHeight(), 768);
    EXPECT_EQ(GetConfiguredWindowMode(), 0);
    EXPECT_FALSE(fs::exists(FilePath()));
}

}  // namespace
