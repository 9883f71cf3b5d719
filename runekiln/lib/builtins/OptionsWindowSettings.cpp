/*
 * Loads the saved window settings and turns them into menu choices. Reading and decoding are
 * separate, so the decoder also works on bytes from elsewhere, and options_window_choice touches
 * no file.
 */
#include "runekiln/lib/builtins/OptionsWindowSettings.h"

#include "engine/files/TxFile.h"
#include "platform/ByteCursor.h"

namespace gml {

WindowSettingsWords decode_window_settings(const uint8_t* data, size_t size)
{
    WindowSettingsWords w;
    platform::ByteReader in(data, size);
    for (int32_t* field : {&w.width, &w.height, &w.third, &w.mode}) {
        const int32_t value = in.ReadI32();
        // Stops before the store, so a 10-byte file sets width and height and leaves the other two
        // at their defaults.
        if (in.Failed()) break;
        *field = value;
    }
    return w;
}

WindowSettingsWords options_read_window_settings()
{
    TxString path("config:window.dat");
    path.NormalizeSlashes();
    TxPointer<TxFile> file = TxFile::Open(path, kTxFileRead, true);
    if (!file) return WindowSettingsWords{};
    uint8_t bytes[16] = {};
    // A file that is not ready counts as zero bytes, which decodes to the defaults.
    uint32_t got = file->IsReady() ? file->Read(bytes, sizeof(bytes)) : 0;
    file->Close();
    return decode_window_settings(bytes, got);
}

OptionsWindowChoice options_window_choice(const WindowSettingsWords& words, const int32_t* displayModeWidths,
                                          int32_t displayModeCount)
{
    OptionsWindowChoice choice;
    int32_t wide = 0;
    for (int32_t i = 0; displayModeWidths && i < displayModeCount; ++i) {
        if (displayModeWidths[i] < 1024) continue;
        if (displayModeWidths[i] == words.width) {
            choice.resolutionChoice = wide;
            break;
        }
        // Counts only modes that passed the 1024 test: for widths 800, 1024, 1280, 1440 and a
        // saved 1440, the choice is 2.
        ++wide;
    }
    if (words.mode == 0) choice.windowMode = 1;
    else if (words.mode == 1 || words.mode == -1) choice.windowMode = 0;
    else choice.windowMode = 2;
    choice.thirdWord = static_cast<double>(words.third);
    return choice;
}

}  // namespace gml
