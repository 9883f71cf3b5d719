/*
 * Runs the file chooser and the message box as loops of their own on the calling thread, each pass
 * reading input, drawing and presenting a frame. KeyEdges turns the held state of keys and the
 * mouse button into single presses, and it is settled before each loop so that the input which
 * opened a dialog does not also answer it. FileChooser keeps the list and the name, while the code
 * here feeds it and draws it. Both loops end when the system manager stops running, and a guard
 * object reports the thread as held for as long as they last.
 */
#include "Software/Code/program/InWindowDialogs.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>
#include <utility>

#include "Software/Code/program/FileChooser.h"
#include "engine/core/TxString.h"
#include "engine/input/TxInputManager.h"
#include "engine/input/TxKeyTranslation.h"
#include "engine/system/TxSystemManager.h"
#include "engine/threads/TxThread.h"
#include "runekiln/lib/app/LoopReport.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/FrameFlush.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using gml::script::Value;

// The pause after each frame, which keeps the waiting loop from spinning and holds it to about 60
// frames a second.
constexpr int32_t kFrameMs = 16;
constexpr int32_t kBackspace = 7;
constexpr int32_t kLeftShift = 160, kRightShift = 161;
constexpr int32_t kWheelRows = 3;
constexpr double kPanelColour = 1315860;
constexpr double kTextColour = 16777215;
constexpr double kChosenColour = 4259839;
constexpr double kButtonColour = 4210752;

bool window_open()
{
    const TxSystemManager* system = TxSystemManager::Instance();
    // A missing system manager counts as an open window, so the dialog still runs without one.
    return system == nullptr || system->IsRunning();
}

// The keys that went down since the last frame.
class KeyEdges {
public:
    // Reading a key also records its state, so a second call for the same key in one frame answers
    // false. The code must lie from 0 to 255, the range of was_.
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
        // The answers are thrown away; the calls matter for the state they record.
        for (int32_t code = 0; code < 256; ++code) Pressed(code);
        Clicked();
    }

private:
    std::array<bool, 256> was_{};
    bool mouse_ = false;
};

bool held(int32_t code)
{
    const TxInputManager* input = TxInputManager::Instance();
    return input != nullptr && input->IsKeyDown(code) != 0;
}

// The wheel's turn this frame: +1 towards the user, -1 away, 0 none.
int32_t wheel_turn()
{
    const TxInputManager* input = TxInputManager::Instance();
    if (input == nullptr) return 0;
    return input->IsWheelDown() != 0 ? 1 : input->IsWheelUp() != 0 ? -1 : 0;
}

// The default point lies outside the list and both buttons, so without an input manager a click
// hits nothing.
struct Pointer {
    double x = -1, y = -1;
};

// The pointer in the room's coordinates, in which the window is drawn.
Pointer pointer()
{
    gml::InputManager* input = gml::InputManager::Instance();
    if (input == nullptr) return {};
    // Brings the position up to date before it is read, as this loop runs inside a single game
    // step.
    input->FollowPointer();
    return {input->MouseX(), input->MouseY()};
}

void text_at(double x, double y, const std::string& text, double colour)
{
    gml::draw_set_colour(Value(colour));
    gml::draw_text(Value(x), Value(y), Value(text));
}

// The outline is drawn after the fill, so it stays visible on top.
void box(const ChooserBox& b, double fill, double outline)
{
    gml::draw_set_colour(Value(fill));
    gml::draw_rectangle(Value(b.left), Value(b.top), Value(b.right), Value(b.bottom), Value(0));
    gml::draw_set_colour(Value(outline));
    gml::draw_rectangle(Value(b.left), Value(b.top), Value(b.right), Value(b.bottom), Value(1));
}

void panel(double x1, double y1, double x2, double y2)
{
    // The whole frame is cleared first, so nothing of the previous frame shows through the
    // slightly transparent panel.
    gml::draw_clear(Value(0));
    gml::draw_set_alpha(Value(0.92));
    gml::draw_set_colour(Value(kPanelColour));
    gml::draw_rectangle(Value(x1), Value(y1), Value(x2), Value(y2), Value(0));
    // Alpha goes back to 1 here, so the outline and everything drawn after the panel are opaque.
    gml::draw_set_alpha(Value(1));
    gml::draw_set_colour(Value(kTextColour));
    gml::draw_rectangle(Value(x1), Value(y1), Value(x2), Value(y2), Value(1));
}

void present()
{
    gml::screen_refresh(1);
    TxThread::Sleep(kFrameMs);
}

// Every character typed this frame, in key order.
std::string typed_characters(KeyEdges& keys)
{
    const gml::InputManager* input = gml::InputManager::Instance();
    const bool shift = held(kLeftShift) || held(kRightShift);
    std::string typed;
    for (int32_t code = 0; code < 256; ++code) {
        // Pressed comes first in the test, so the key's state is recorded even when there is no
        // input manager to translate it.
        if (!keys.Pressed(code) || input == nullptr) continue;
        // A result of 0 means the key types nothing, which keeps Enter, the arrows and the like
        // out of the name.
        if (const char c = chooser_character(gml::InputManager::RuntimeKeyAt(input->ToKeyCode(code)), shift))
            typed += c;
    }
    return typed;
}

std::vector<std::string> level_folder_files()
{
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::current_path(error), error))
        if (entry.is_regular_file(error)) names.push_back(entry.path().filename().string());
    return level_files_in(names);
}

void draw_chooser(const FileChooser& chooser, bool save, Pointer at)
{
    const ChooserBox& w = FileChooser::kWindow;
    panel(w.left, w.top, w.right, w.bottom);
    text_at(340, 176, save ? "SAVE LEVEL" : "LOAD LEVEL", kTextColour);
    // The underscore after the name stands as a text cursor and is not part of the name.
    text_at(340, 208, "NAME: " + chooser.Name() + "_", kChosenColour);
    for (int32_t row = 0; row < chooser.Shown(); ++row) {
        const int32_t file = chooser.First() + row;
        text_at(356, FileChooser::RowTop(row) + 2, chooser.Files()[static_cast<size_t>(file)],
                file == chooser.Pick() ? kChosenColour : kTextColour);
    }
    // A bar beside a list longer than its rows: where the rows shown lie.
    const double files = static_cast<double>(chooser.Files().size());
    // The bar's marker covers the shown share of the files. With 20 files the 280 pixel bar starts
    // at 242: at first row 0 the marker runs from 242 to 438, and at first row 6 from 326 to 522,
    // the bar's end.
    if (files > FileChooser::kRowsShown) {
        const double top = FileChooser::kFirstRowTop, height = FileChooser::kRowHeight * FileChooser::kRowsShown;
        box({936, top, 944, top + height}, kPanelColour, kTextColour);
        box({936, top + height * chooser.First() / files, 944,
             top + height * (chooser.First() + FileChooser::kRowsShown) / files},
            kTextColour, kTextColour);
    }
    text_at(340, 532, "UP/DOWN, WHEEL OR CLICK: PICK A FILE", kTextColour);
    for (const auto& [button, caption] :
         {std::pair{FileChooser::kOkButton, "OK (ENTER)"}, std::pair{FileChooser::kCancelButton, "CANCEL (ESC)"}}) {
        // A button under the pointer takes the highlight colour and dark text, by the same Holds
        // test that decides a click.
        box(button, button.Holds(at.x, at.y) ? kChosenColour : kButtonColour, kTextColour);
        text_at(button.left + 8, button.top + 6, caption, button.Holds(at.x, at.y) ? 0 : kTextColour);
    }
}

// The game thread's hold by a dialog, reported as it begins and ends.
struct ReportedHold {
    // Tying the report to the object's lifetime releases the hold on every way out of a dialog.
    // Copying is deleted because a copy would report the release twice.
    ReportedHold() { gml::report_thread_held(); }
    ~ReportedHold() { gml::report_thread_released(); }
    ReportedHold(const ReportedHold&) = delete;
    ReportedHold& operator=(const ReportedHold&) = delete;
};

}  // namespace

bool InWindowFileDialog::Show(const platform::FileDialogRequest& request, platform::WString& chosen)
{
    const ReportedHold hold;
    FileChooser chooser(level_folder_files(), TxString(request.initialName).ToStdString(), request.save);
    KeyEdges keys;
    keys.Settle();
    while (window_open()) {
        const Pointer at = pointer();
        // The click is taken once per frame and its result kept, since both tests below need it. A
        // click on a row has already changed the pick and the name by then.
        const FileChooser::Click click = keys.Clicked() ? chooser.ClickAt(at.x, at.y) : FileChooser::Click::Nothing;
        // Cancel is tested before choose, so Esc wins when both keys go down in the same frame.
        if (keys.Pressed(kTxKeyEscape) || click == FileChooser::Click::Cancel) return false;
        if (keys.Pressed(kTxKeyEnter) || keys.Pressed(kTxKeyPadEnter) || click == FileChooser::Click::Choose) {
            // An empty name does not close the dialog; the loop simply goes on until there is
            // something to answer.
            if (const std::string answer = chooser.Answer(); !answer.empty()) {
                chosen = TxString(answer).ToWide();
                return true;
            }
        }
        // These keys must be read before typed_characters, which goes through all 256 codes and
        // uses up whatever presses are left.
        if (keys.Pressed(kBackspace)) chooser.Erase();
        if (keys.Pressed(kTxKeyDown)) chooser.Move(1);
        if (keys.Pressed(kTxKeyUp)) chooser.Move(-1);
        for (const char c : typed_characters(keys)) chooser.Type(c);
        // One turn of the wheel moves the list by 3 rows, and Scroll keeps it within its ends.
        chooser.Scroll(kWheelRows * wheel_turn());
        draw_chooser(chooser, request.save, at);
        present();
    }
    // A closing window answers like a cancel and leaves chosen untouched.
    return false;
}

void show_in_window_message(const std::string& text)
{
    const ReportedHold hold;
    // The text's "#" marks are its line breaks, as draw_text takes them (a
    // newline character would stay in its line and show as a glyph).
    const std::string& shown = text;
    KeyEdges keys;
    // Without this, an Enter or a mouse button still down from the game would dismiss the message
    // before it was seen.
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
