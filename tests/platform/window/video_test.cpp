// Starting the video system without a display server: SDL falls back to a
// driver that shows nothing, and the program would run blind. That counts as
// no display, unless SDL_VIDEODRIVER names such a driver on purpose; and it
// is said by the program alone.
#include "platform/window/Video.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets (or, with no value, removes) an environment variable for the scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<std::string> value) : name_(name)
    {
        if (const char* old = std::getenv(name)) saved_ = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~ScopedVariable()
    {
        if (saved_) setenv(name_, saved_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(Video, NoDisplayServerIsNoDisplayUnlessAWindowlessDriverIsAskedFor)
{
    const struct {
        const char* name;
        std::optional<std::string> display;
        std::optional<std::string> driver;
        bool starts;
    } cases[] = {
        {"a display nobody serves", ":32767", std::nullopt, false},
        {"no DISPLAY at all", std::nullopt, std::nullopt, false},
        {"the X11 driver asked for, nobody serves", ":32767", "x11", false},
        {"the windowless driver asked for", ":32767", "offscreen", true},
    };
    ScopedVariable wayland("WAYLAND_DISPLAY", std::nullopt);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedVariable display("DISPLAY", c.display);
        ScopedVariable driver("SDL_VIDEODRIVER", c.driver);
        const bool started = platform::InitVideo();
        EXPECT_EQ(started, c.starts);
        EXPECT_EQ(platform::IsVideoStarted(), c.starts);
        if (started) platform::QuitVideo();
        else EXPECT_FALSE(platform::VideoStartError().empty());
    }
}

// Where no display opens, the failure is the program's to tell: the video
// system says nothing on standard error, also without a runtime folder
// (where a probe of Wayland would complain about it).
TEST(Video, NoDisplayServerIsNotCommentedOnStandardError)
{
    const struct {
        const char* name;
        std::optional<std::string> display;
        std::optional<std::string> runtime;
    } cases[] = {
        {"a display nobody serves, no runtime folder", ":32767", std::nullopt},
        {"no DISPLAY, no runtime folder", std::nullopt, std::nullopt},
        {"a display nobody serves, an empty runtime folder name", ":32767", ""},
    };
    ScopedVariable wayland("WAYLAND_DISPLAY", std::nullopt);
    ScopedVariable driver("SDL_VIDEODRIVER", std::nullopt);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedVariable display("DISPLAY", c.display);
        ScopedVariable runtime("XDG_RUNTIME_DIR", c.runtime);
        ::testing::internal::CaptureStderr();
        const bool started = platform::InitVideo();
        const std::string said = ::testing::internal::GetCapturedStderr();
        if (started) platform::QuitVideo();
        EXPECT_FALSE(started);
        EXPECT_EQ(said, "");
    }
}

TEST(Video, TheDisplayIsDescribedForMessages)
{
    const struct {
        std::optional<std::string> display;
        std::optional<std::string> wayland;
        const char* description;
    } cases[] = {
        {":7", std::nullopt, "\":7\""},
        {std::nullopt, "wayland-1", "\"wayland-1\" (Wayland)"},
        {std::nullopt, std::nullopt, "(DISPLAY is not set)"},
        {"", std::nullopt, "(DISPLAY is not set)"},
    };
    for (const auto& c : cases) {
        ScopedVariable display("DISPLAY", c.display);
        ScopedVariable wayland("WAYLAND_DISPLAY", c.wayland);
        EXPECT_EQ(platform::DisplayDescription(), c.description);
    }
}

}  // namespace
