#include "Software/Code/base/WindowSettings.h"

#include "Software/Code/base/ApplicationNames.h"
#include "Software/Code/base/SettingsNotice.h"
#include "engine/core/TxString.h"
#include "engine/files/TxFile.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxKeptFile.h"
#include "engine/files/TxMount.h"
#include "engine/files/TxStreamByteSource.h"
#include "engine/graphics/TxDesktopRect.h"
#include "platform/ByteCursor.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int32_t kNotLoaded = -1;

// Written on the main thread at start-up; read afterwards from any thread.
int32_t g_width = kNotLoaded;
int32_t g_height = kNotLoaded;
int32_t g_vsync = kNotLoaded;
int32_t g_mode = kNotLoaded;

TxString SettingsPath()
{
    TxString path("config:window.dat");
    path.NormalizeSlashes();
    return path;
}

// The whole file is four int32; any other length is damaged.
constexpr size_t kSettingsBytes = 16;

enum class SettingsRead { kMissing, kWhole, kDamaged };

// Reads the four fields in file order.
SettingsRead ReadSettings(WindowSettings& settings)
{
    std::vector<uint8_t> bytes;
    // A little more than the file so that a longer one is seen as damaged.
    const platform::KeptRead read = TxReadKeptFile(SettingsPath(), kSettingsBytes + 1, bytes);
    if (read == platform::KeptRead::kMissing) return SettingsRead::kMissing;
    if (read != platform::KeptRead::kRead || bytes.size() != kSettingsBytes) return SettingsRead::kDamaged;
    platform::ByteReader in(bytes.data(), bytes.size());
    for (int32_t* field : {&settings.width, &settings.height, &settings.vsync, &settings.mode}) *field = in.ReadI32();
    return SettingsRead::kWhole;
}

void WriteSettings(const WindowSettings& settings)
{
    uint8_t bytes[kSettingsBytes];
    platform::ByteWriter out(bytes, sizeof bytes);
    for (int32_t field : {settings.width, settings.height, settings.vsync, settings.mode}) out.WriteI32(field);
    TxReplaceKeptFile(SettingsPath(), bytes, sizeof bytes);
}

}  // namespace

bool window_settings_usable(const WindowSettings& settings, int32_t desktopWidth, int32_t desktopHeight)
{
    if (settings.mode < 0 || settings.mode > 2) return false;
    const bool desktopKnown = desktopWidth > 0 && desktopHeight > 0;
    // A desktop smaller than the smallest window takes its own size.
    const int32_t smallestWidth = desktopKnown ? std::min(kSmallestWindowWidth, desktopWidth) : kSmallestWindowWidth;
    const int32_t smallestHeight =
        desktopKnown ? std::min(kSmallestWindowHeight, desktopHeight) : kSmallestWindowHeight;
    if (settings.width < smallestWidth || settings.height < smallestHeight) return false;
    return !desktopKnown || (settings.width <= desktopWidth && settings.height <= desktopHeight);
}

void window_settings_load()
{
    WindowSettings settings = kWindowSettingsDefaults;
    init_application_names();
    TxPointer<TxMount> mount;
    if (TxFileSystem* fileSystem = TxFileSystem::Instance()) mount = fileSystem->CreateMount(kTxMountConfig);
    if (mount) mount->WaitUntilAvailable();

    const TxRect desktop = TxGetDesktopRect();
    const SettingsRead read = ReadSettings(settings);
    const bool usable = read == SettingsRead::kWhole && window_settings_usable(settings, desktop.right, desktop.bottom);
    if (usable) TxRemoveStaleTemporary(SettingsPath());
    if (!usable) {
        // First start, or a file no window can take (cut short, zeros, a 1x1
        // or oversized window, an unknown mode, a folder or a file that does
        // not read): fullscreen at the desktop size with vsync on; a damaged
        // file is set aside first. Without a known desktop size the built-in
        // defaults are used and no file is written, so that no size of 0 is
        // ever stored.
        const bool desktopKnown = desktop.right > 0 && desktop.bottom > 0;
        bool writable = desktopKnown;
        if (read != SettingsRead::kMissing && desktopKnown) writable = settings_file_damaged("config:window.dat");
        if (read != SettingsRead::kMissing && !desktopKnown)
            platform::ReportDamagedFile("settings file", "config:window.dat",
                                        "its defaults are used and, with no desktop size known, it is left as it is",
                                        std::string(), true);
        settings = kWindowSettingsDefaults;
        if (desktopKnown) settings = WindowSettings{desktop.right, desktop.bottom, 1, 1};
        if (writable) WriteSettings(settings);
    }
    g_width = settings.width;
    g_height = settings.height;
    g_vsync = settings.vsync;
    g_mode = settings.mode;
}

void window_settings_forget()
{
    g_width = kNotLoaded;
    g_height = kNotLoaded;
    g_vsync = kNotLoaded;
    g_mode = kNotLoaded;
}

int32_t GetConfiguredWindowWidth()
{
    if (g_width == kNotLoaded) window_settings_load();
    return g_width;
}

int32_t GetConfiguredWindowHeight()
{
    if (g_height == kNotLoaded) window_settings_load();
    return g_height;
}

bool GetConfiguredWindowFlag()
{
    // A stored -1 looks like "not loaded": that value is read again each time.
    if (g_vsync == kNotLoaded) window_settings_load();
    return g_vsync > 0;
}

int32_t GetConfiguredWindowMode()
{
    if (g_mode == kNotLoaded) window_settings_load();
    return g_mode;
}
