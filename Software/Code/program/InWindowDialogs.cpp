#include "Software/Code/program/InWindowDialogs.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "engine/core/TxString.h"
#include "engine/input/TxInputManager.h"
#include "engine/input/TxKeyTranslation.h"
#include "engine/system/TxSystemManager.h"
#include "engine/threads/TxThread.h"
#include "runekiln/lib/app/LoopReport.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/FrameFlush.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using gml::script::Value;

constexpr std::string_view kLevelExtension = ".qwv";
constexpr size_t kNameLimit = 64;
constexpr int32_t kFrameMs = 16;
constexpr int32_t kBackspace = 7;
constexpr int32_t kMinus = 125;
constexpr double kPanelColour = 1315860;
constexpr double kTextColour = 16777215;
constexpr double kChosenColour = 4259839;

bool window_open()
{
    const TxSystemManager* system = TxSystemManager::Instance();
    return system == nullptr || system->IsRunning();
}

// The keys that went down since the last frame.
class KeyEdges {
public:
    bool Pressed(int32_t code)
    {
        const TxInputManager* input = TxInputManager::Instance();
        const bool down = input != nullptr && input->IsKeyDown(code) != 0;
        const bool pressed = down && !was_[static_cast<size_t>(code)];
        was_[static_cast<size_t>(code)] = down;
        return pressed;
    }
    bool Clicked()
    {
        const TxInputManager* input = TxInputManager::Instance();
        const bool down = input != nullptr && input->IsMouseButtonDown(0) != 0;
        const bool clicked = down && !mouse_;
        mouse_ = down;
        return clicked;
    }
    // Takes the state as it is now, so keys already down do not count.
    void Settle()
    {
        for (int32_t code = 0; code < 256; ++code) Pressed(code);
        Clicked();
    }

private:
    std::array<bool, 256> was_{};
    bool mouse_ = false;
};

void text_at(double x, double y, const std::string& text, double colour)
{
    gml::draw_set_colour(Value(colour));
    gml::draw_text(Value(x), Value(y), Value(text));
}

void panel(double x1, double y1, double x2, double y2)
{
    gml::draw_clear(Value(0));
    gml::draw_set_alpha(Value(0.92));
    gml::draw_set_colour(Value(kPanelColour));
    gml::draw_rectangle(Value(x1), Value(y1), Value(x2), Value(y2), Value(0));
    gml::draw_set_alpha(Value(1));
    gml::draw_set_colour(Value(kTextColour));
    gml::draw_rectangle(Value(x1), Value(y1), Value(x2), Value(y2), Value(1));
}

void present()
{
    gml::screen_refresh(1);
    TxThread::Sleep(kFrameMs);
}

char typed_character(KeyEdges& keys)
{
    for (int32_t code = 'A'; code <= 'Z'; ++code)
        if (keys.Pressed(code)) return static_cast<char>(code);
    for (int32_t code = '0'; code <= '9'; ++code)
        if (keys.Pressed(code)) return static_cast<char>(code);
    if (keys.Pressed(kTxKeySpace)) return ' ';
    if (keys.Pressed(kMinus)) return '-';
    return 0;
}

std::vector<std::string> level_folder_files()
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::current_path(error), error))
        if (entry.is_regular_file(error)) names.push_back(entry.path().filename().string());
    return level_files_in(names);
}

}  // namespace

std::vector<std::string> level_files_in(const std::vector<std::string>& names)
{
    std::vector<std::string> levels;
    for (const std::string& name : names)
        if (name.size() > kLevelExtension.size() && name.ends_with(kLevelExtension)) levels.push_back(name);
    std::sort(levels.begin(), levels.end());
    return levels;
}

std::string chosen_level_file(const std::string& typed, bool save)
{
    if (typed.empty()) return typed;
    if (save && !typed.ends_with(kLevelExtension)) return typed + std::string(kLevelExtension);
    return typed;
}

namespace {

// The game thread's hold by a dialog, reported as it begins and ends.
struct ReportedHold {
    ReportedHold() { gml::report_thread_held(); }
    ~ReportedHold() { gml::report_thread_released(); }
    ReportedHold(const ReportedHold&) = delete;
    ReportedHold& operator=(const ReportedHold&) = delete;
};

}  // namespace

bool InWindowFileDialog::Show(const platform::FileDialogRequest& request, platform::WString& chosen)
{
    const ReportedHold hold;
    const std::vector<std::string> files = level_folder_files();
    std::string name = TxString(request.initialName).ToStdString();
    int32_t pick = -1;
    KeyEdges keys;
    keys.Settle();
    while (window_open()) {
        if (keys.Pressed(kTxKeyEscape)) return false;
        if (keys.Pressed(kTxKeyEnter) || keys.Pressed(kTxKeyPadEnter)) {
            const std::string answer = chosen_level_file(name, request.save);
            if (!answer.empty()) {
                chosen = TxString(answer).ToWide();
                return true;
            }
        }
        if (keys.Pressed(kBackspace) && !name.empty()) name.pop_back();
        if (const char c = typed_character(keys); c != 0 && name.size() < kNameLimit) name += c;
        const int32_t last = static_cast<int32_t>(files.size()) - 1;
        const int32_t before = pick;
        if (keys.Pressed(kTxKeyDown)) pick = std::min(pick + 1, last);
        if (keys.Pressed(kTxKeyUp)) pick = std::max(pick - 1, std::min(0, last));
        if (pick != before && pick >= 0) name = files[static_cast<size_t>(pick)];
        panel(320, 160, 960, 560);
        text_at(340, 176, request.save ? "SAVE LEVEL" : "LOAD LEVEL", kTextColour);
        text_at(340, 208, "NAME: " + name + "_", kChosenColour);
        for (size_t i = 0; i < files.size() && i < 14; ++i)
            text_at(356, 244 + 20 * double(i), files[i], int32_t(i) == pick ? kChosenColour : kTextColour);
        text_at(340, 532, "ENTER: OK   ESC: CANCEL   UP/DOWN: PICK A FILE", kTextColour);
        present();
    }
    return false;
}

void show_in_window_message(const std::string& text)
{
    const ReportedHold hold;
    // The text's "#" marks are its line breaks, as draw_text takes them (a
    // newline character would stay in its line and show as a glyph).
    const std::string& shown = text;
    KeyEdges keys;
    keys.Settle();
    while (window_open()) {
        if (keys.Pressed(kTxKeyEnter) || keys.Pressed(kTxKeyEscape) || keys.Pressed(kTxKeyPadEnter) || keys.Clicked())
            return;
        panel(280, 220, 1000, 500);
        text_at(304, 240, shown, kTextColour);
        text_at(304, 470, "ENTER OR CLICK: OK", kChosenColour);
        present();
    }
}
