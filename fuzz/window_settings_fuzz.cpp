// The window settings file ("config:window.dat"), read by both of its
// readers from a Documents folder of its own (a temporary folder): the
// window's reading (a file of other than 16 bytes, or settings no window on
// a 1920x1080 desktop can take, give the desktop's; the file is set aside as
// window.dat.damaged, byte for byte, and written again) and the options menu's (whole words taken, the rest
// defaulted). Both must give exactly what the input's words say, and
// reading usable settings must never rewrite the file.
#include "FuzzSupport.h"
#include "Software/Code/base/WindowSettings.h"
#include "engine/files/FileTestSupport.h"
#include "engine/files/TxFileSystem.h"
#include "engine/graphics/TxDesktopRect.h"
#include "runekiln/lib/builtins/OptionsWindowSettings.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int32_t kDesktopWidth = 1920;
constexpr int32_t kDesktopHeight = 1080;

struct Documents {
    Documents()
    {
        setenv("XDG_DOCUMENTS_DIR", folder.Path().c_str(), 1);
        filetest::MakeDirectory(folder / "My Games");
        filetest::MakeDirectory(folder / "My Games/Quillwave2");
        TxSetDesktopSize(kDesktopWidth, kDesktopHeight);
    }
    std::string File() const { return folder / "My Games/Quillwave2/window.dat"; }
    filetest::TempFolder folder;
};

int32_t Word(const uint8_t* data, size_t size, size_t index, int32_t otherwise)
{
    if ((index + 1) * 4 > size) return otherwise;
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(data[index * 4 + i]) << (8 * i);
    return static_cast<int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Documents documents;
    const std::string input(reinterpret_cast<const char*>(data), size);

    const gml::WindowSettingsWords defaults;
    const gml::WindowSettingsWords words = gml::decode_window_settings(data, size);
    FUZZ_CHECK(words.width == Word(data, size, 0, defaults.width));
    FUZZ_CHECK(words.height == Word(data, size, 1, defaults.height));
    FUZZ_CHECK(words.third == Word(data, size, 2, defaults.third));
    FUZZ_CHECK(words.mode == Word(data, size, 3, defaults.mode));
    const int32_t widths[] = {800, 1024, 1280, words.width, 1920};
    const gml::OptionsWindowChoice choice = gml::options_window_choice(words, widths, 5);
    FUZZ_CHECK(choice.resolutionChoice >= -1 && choice.resolutionChoice <= 3);
    FUZZ_CHECK(choice.windowMode >= 0 && choice.windowMode <= 2);
    if (words.width >= 1024) FUZZ_CHECK(choice.resolutionChoice != -1);

    filetest::WriteFile(documents.File(), input);
    TxFileSystem::Destroy();
    window_settings_forget();
    const WindowSettings stored{
        Word(data, size, 0, kWindowSettingsDefaults.width), Word(data, size, 1, kWindowSettingsDefaults.height),
        Word(data, size, 2, kWindowSettingsDefaults.vsync), Word(data, size, 3, kWindowSettingsDefaults.mode)};
    const bool usable = size == 16 && stored.mode >= 0 && stored.mode <= 2 && stored.width >= kSmallestWindowWidth &&
                        stored.width <= kDesktopWidth && stored.height >= kSmallestWindowHeight &&
                        stored.height <= kDesktopHeight;
    if (size == 16) FUZZ_CHECK(window_settings_usable(stored, kDesktopWidth, kDesktopHeight) == usable);
    const WindowSettings used = usable ? stored : WindowSettings{kDesktopWidth, kDesktopHeight, 1, 1};
    FUZZ_CHECK(GetConfiguredWindowWidth() == used.width);
    FUZZ_CHECK(GetConfiguredWindowHeight() == used.height);
    FUZZ_CHECK(GetConfiguredWindowFlag() == (used.vsync > 0));
    FUZZ_CHECK(GetConfiguredWindowMode() == used.mode);

    if (!usable) {
        const std::string rewritten = filetest::ReadFile(documents.File()).value_or("");
        FUZZ_CHECK(rewritten.size() == 16);
        for (size_t i = 0; i < 4; ++i) {
            const int32_t expected[] = {kDesktopWidth, kDesktopHeight, 1, 1};
            FUZZ_CHECK(Word(reinterpret_cast<const uint8_t*>(rewritten.data()), rewritten.size(), i, 0) == expected[i]);
        }
        FUZZ_CHECK(filetest::ReadFile(documents.File() + ".damaged") == input);
        std::remove((documents.File() + ".damaged").c_str());
        return 0;
    }
    const gml::WindowSettingsWords read = gml::options_read_window_settings();
    FUZZ_CHECK(read.width == words.width && read.height == words.height && read.third == words.third &&
               read.mode == words.mode);
    FUZZ_CHECK(filetest::ReadFile(documents.File()) == input);
    return 0;
}
