#include "Software/Code/app/WindowSettings.h"

#include "Software/Code/app/ApplicationNames.h"
#include "Software/Code/app/SettingsNotice.h"
#include "engine/core/TxString.h"
#include "engine/files/TxFile.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxMount.h"
#include "engine/files/TxStreamByteSource.h"
#include "engine/graphics/TxDesktopRect.h"
#include "platform/ByteCursor.h"

#include <algorithm>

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

// Reads the fields in file order; a short read leaves the rest as they are.
bool ReadSettings(WindowSettings& settings)
{
    TxPointer<TxFile> file = TxFile::Open(SettingsPath(), kTxFileRead, true);
    if (!file || !file->WaitUntilReady()) return false;
    TxStreamByteSource source(*file);
    platform::ByteReader in(source);
    int32_t* fields[] = {&settings.width, &settings.height, &settings.vsync, &settings.mode};
    for (int32_t* field : fields) {
        const int32_t value = in.ReadI32();
        if (in.Failed()) break;
        *field = value;
    }
    file->Close();
    return true;
}

void WriteSettings(const WindowSettings& settings)
{
    TxPointer<TxFile> file = TxFile::Open(SettingsPath(), kTxFileWrite, true);
    if (!file || !file->WaitUntilReady()) return;
    uint8_t bytes[16];
    platform::ByteWriter out(bytes, sizeof bytes);
    for (int32_t field : {settings.width, settings.height, settings.vsync, settings.mode}) out.WriteI32(field);
    file->Write(bytes, sizeof bytes);
    file->Close();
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
    const bool read = ReadSettings(settings);
    const bool usable = read && window_settings_usable(settings, desktop.right, desktop.bottom);
    if (!usable) {
        // First start, or a file no window can take (zeros, a 1x1 or
        // oversized window, an unknown mode): fullscreen at the desktop size
        // with vsync on. Without a known desktop size the built-in defaults
        // are used and no file is written, so that no size of 0 is ever
        // stored.
        if (read) report_settings_replaced("config:window.dat");
        settings = kWindowSettingsDefaults;
        if (desktop.right > 0 && desktop.bottom > 0) {
            settings = WindowSettings{desktop.right, desktop.bottom, 1, 1};
            WriteSettings(settings);
        }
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
