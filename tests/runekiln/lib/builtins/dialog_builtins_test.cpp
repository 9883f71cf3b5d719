// The file dialog built-ins: the chosen name, a cancelled dialog and the
// working directory they leave as it was; the key or click that closed a
// dialog or a message, which the game never sees.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/core/TxString.h"
#include "engine/input/TxPCInputManager.h"
#include "platform/dialogs/FileDialog.h"
#include "runekiln/lib/app/RunekilnApplication.h"
#include "runekiln/lib/builtins/FileBuiltins.h"
#include "runekiln/lib/builtins/GameBuiltins.h"
#include "runekiln/lib/input/InputManager.h"

namespace {

class DialogBuiltins : public ::testing::Test {
protected:
    // The provider is registered by address and lives inside the test body, so the registration
    // must not outlast the test, even one that stopped at a failed assertion.
    void TearDown() override { platform::SetFileDialogProvider(nullptr); }
};

TEST_F(DialogBuiltins, ChosenNameCancelAndWorkingDirectory)
{
    // The expected flags depend only on open or save, which differ in the bit 0x1000; cancelling
    // does not change the request.
    struct Case {
        bool save;
        bool cancel;
        const char* expected;
        uint32_t flags;
    };
    const Case cases[] = {
        {false, false, "levels/my.qwv", 0x81000},
        {true, false, "levels/my.qwv", 0x80000},
        {false, true, "", 0x81000},  // cancelled: the empty string, not the default name
        {true, true, "", 0x80000},
    };
    // The directory is read before the first dialog and after the last, so a change left behind by
    // any of the four cases shows up.
    char before[1024];
    ASSERT_NE(getcwd(before, sizeof before), nullptr);
    for (const Case& c : cases) {
        // A new provider for each case starts its show count afresh, which is why the count below
        // is 1 every time.
        platform::FixedFileDialogProvider provider(u"levels/my.qwv", c.cancel);
        platform::SetFileDialogProvider(&provider);
        gml::GMLValue filter, name, result;
        gml::value_init_string(&filter, TxString("QUILLWAVE FILES|*.qwv"));
        gml::value_init_string(&name, TxString("default.qwv"));
        if (c.save) gml::get_save_filename(&result, &filter, &name);
        else gml::get_open_filename(&result, &filter, &name);
        // A cancelled dialog must still give a string value, an empty one. Stopping here on null
        // keeps the next line from dereferencing it.
        ASSERT_NE(gml::value_text(&result), nullptr);
        EXPECT_EQ(gml::value_text(&result)->ToStdString(), c.expected);
        EXPECT_EQ(provider.ShowCount(), 1);
        EXPECT_EQ(provider.LastRequest().initialName, u"default.qwv");
        EXPECT_EQ(provider.LastRequest().flags, c.flags);
        // These are plain values with no owning holder, so each pass destroys all three by hand,
        // the result included.
        gml::value_destroy(&filter);
        gml::value_destroy(&name);
        gml::value_destroy(&result);
    }
    char after[1024];
    ASSERT_NE(getcwd(after, sizeof after), nullptr);
    EXPECT_STREQ(before, after);
}

// Dialogs that close the way the user closes them: the file dialog and the
// message run `close` before they return.
class ClosingDialog : public platform::FileDialogProvider {
public:
    explicit ClosingDialog(std::function<void()> close) : close_(std::move(close)) {}
    bool Show(const platform::FileDialogRequest&, platform::WString& chosen) override
    {
        // Runs while the built-in is still waiting for its answer, so the input arrives during the
        // dialog, neither before nor after it.
        close_();
        // A name is chosen whichever key closed the dialog, Esc included: these tests look at the
        // input, not at the result.
        chosen = u"my.qwv";
        return true;
    }

private:
    std::function<void()> close_;
};

// `shown`: whether a box showed the message (the game shows none outside
// the editor).
class ClosingMessage : public gml::RunekilnApplication {
public:
    explicit ClosingMessage(std::function<void()> close, bool shown = true)
        : RunekilnApplication(TxString("test"), 1), close_(std::move(close)), shown_(shown)
    {
    }
    bool ShowMessage(const TxString&) override
    {
        // The input happens even when shown_ is false, so both kinds of message see the same
        // events and differ only in the return value.
        close_();
        return shown_;
    }

private:
    std::function<void()> close_;
    bool shown_;
};

class DialogPresses : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The engine's manager is made first and destroyed last, around the lifetime of the
        // game's. If this fails, the test body is skipped but TearDown still runs.
        ASSERT_TRUE(TxInputManager::Create<TxPCInputManager>());
        engine_ = static_cast<TxPCInputManager*>(TxInputManager::Instance());
        gml::InputManager::Create();
    }
    void TearDown() override
    {
        platform::SetFileDialogProvider(nullptr);
        gml::RunekilnApplication::SetInstance(nullptr);
        gml::InputManager::Destroy();
        TxInputManager::Destroy();
    }
    // One game step. The engine updates first, so that the game's manager works from the input of
    // this step and not of the one before.
    void Step()
    {
        engine_->Update();
        gml::InputManager::Instance()->UpdateEvents();
    }
    // Borrowed from TxInputManager, which owns it; not valid after TearDown destroys the manager.
    TxPCInputManager* engine_ = nullptr;
};

// A key or click that closes a dialog is the dialog's: the steps after it
// see it neither pressed, nor held, nor released, a key held since before
// the dialog stays held, and the next press of the same key or button is
// the game's again.
TEST_F(DialogPresses, TheKeyOrClickThatClosedADialogIsNotTheGames)
{
    // down and up feed raw events to the engine, while held, pressed and released ask what the
    // game sees. The lambdas capture nothing, so they convert to plain function pointers. The
    // engine takes SDL codes and the game its own numbers, 27 for Esc and 13 for Enter.
    struct Closer {
        const char* name;
        void (*down)(TxPCInputManager&);
        void (*up)(TxPCInputManager&);
        int32_t (*held)(const gml::InputManager&);
        int32_t (*pressed)(const gml::InputManager&);
        int32_t (*released)(const gml::InputManager&);
    };
    const Closer closers[] = {
        {"Esc", [](TxPCInputManager& e) { e.OnSdlKeyDown(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE); },
         [](TxPCInputManager& e) { e.OnSdlKeyUp(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE); },
         [](const gml::InputManager& i) { return i.KeyCheck(27); },
         [](const gml::InputManager& i) { return i.KeyPressed(27); },
         [](const gml::InputManager& i) { return i.KeyReleased(27); }},
        {"Enter", [](TxPCInputManager& e) { e.OnSdlKeyDown(SDL_SCANCODE_RETURN, SDLK_RETURN); },
         [](TxPCInputManager& e) { e.OnSdlKeyUp(SDL_SCANCODE_RETURN, SDLK_RETURN); },
         [](const gml::InputManager& i) { return i.KeyCheck(13); },
         [](const gml::InputManager& i) { return i.KeyPressed(13); },
         [](const gml::InputManager& i) { return i.KeyReleased(13); }},
        {"a click", [](TxPCInputManager& e) { e.SetMouseButton(0); },
         [](TxPCInputManager& e) { e.ClearMouseButton(0); },
         [](const gml::InputManager& i) { return i.ButtonCheck(0); },
         [](const gml::InputManager& i) { return i.ButtonPressed(0); },
         [](const gml::InputManager& i) { return i.ButtonReleased(0); }},
    };
    enum class Dialog { Open, Save, Message };
    for (const Closer& closer : closers) {
        for (Dialog dialog : {Dialog::Open, Dialog::Save, Dialog::Message}) {
            // Held leaves the key down when the dialog returns, so its release comes steps later;
            // a tap puts both press and release inside the dialog.
            for (bool tapped : {false, true}) {
                SCOPED_TRACE(testing::Message() << closer.name << ", dialog " << static_cast<int>(dialog)
                                                << (tapped ? ", a tap" : ", held"));
                // Ctrl held since before the dialog, as for Ctrl+L.
                engine_->OnSdlKeyDown(SDL_SCANCODE_LCTRL, SDLK_LCTRL);
                // This step lets the game see Ctrl go down before any dialog opens.
                Step();
                // Captures by reference, so it may run only within this pass, as do the two
                // objects that get a copy.
                const auto close = [&] {
                    closer.down(*engine_);
                    if (tapped) closer.up(*engine_);
                };
                ClosingDialog provider(close);
                ClosingMessage program(close);
                platform::SetFileDialogProvider(&provider);
                gml::RunekilnApplication::SetInstance(&program);
                gml::GMLValue filter, name, result;
                gml::value_init_string(&filter, TxString("QUILLWAVE FILES|*.qwv"));
                gml::value_init_string(&name, TxString("UNTITLED.qwv"));
                if (dialog == Dialog::Open) gml::get_open_filename(&result, &filter, &name);
                if (dialog == Dialog::Save) gml::get_save_filename(&result, &filter, &name);
                if (dialog == Dialog::Message) gml::show_message(&result, &name);
                // Both registrations point at locals of this pass and must be cleared before those
                // go.
                gml::RunekilnApplication::SetInstance(nullptr);
                platform::SetFileDialogProvider(nullptr);
                gml::value_destroy(&filter);
                gml::value_destroy(&name);
                gml::value_destroy(&result);
                const gml::InputManager& input = *gml::InputManager::Instance();
                // More than one step, because a press or release could also surface late, after a
                // clean first step.
                for (int step = 0; step < 3; ++step) {
                    Step();
                    EXPECT_EQ(closer.held(input), 0) << "step " << step;
                    EXPECT_EQ(closer.pressed(input), 0) << "step " << step;
                    EXPECT_EQ(closer.released(input), 0) << "step " << step;
                    // Fails if the dialog's end wiped all input instead of only what went down
                    // during it.
                    EXPECT_EQ(input.KeyCheck(17), 1) << "Ctrl stays held";
                }
                // For a tap the key is already up and this is a second release; in either case the
                // game must see none.
                closer.up(*engine_);
                Step();
                EXPECT_EQ(closer.released(input), 0) << "let go";
                // Ctrl goes up so that the next pass can press it anew.
                engine_->OnSdlKeyUp(SDL_SCANCODE_LCTRL, SDLK_LCTRL);
                closer.down(*engine_);
                Step();
                EXPECT_EQ(closer.pressed(input), 1) << "the next press is the game's";
                // Ends the pass with the key up, and shows that an ordinary release is reported
                // again.
                closer.up(*engine_);
                Step();
                EXPECT_EQ(closer.released(input), 1);
            }
        }
    }
}

// A message no box showed held nothing: a key that goes down meanwhile is
// the game's.
TEST_F(DialogPresses, AMessageNoBoxShowedLeavesTheKeysToTheGame)
{
    Step();
    // The false makes ShowMessage report that no box appeared, the one difference from the
    // messages in the test above.
    ClosingMessage program([this] { engine_->OnSdlKeyDown(SDL_SCANCODE_RETURN, SDLK_RETURN); }, false);
    gml::RunekilnApplication::SetInstance(&program);
    gml::GMLValue text, result;
    gml::value_init_string(&text, TxString("nothing shown"));
    gml::show_message(&result, &text);
    gml::RunekilnApplication::SetInstance(nullptr);
    gml::value_destroy(&text);
    gml::value_destroy(&result);
    // The key went down inside show_message, so this is the first step that can report the press.
    Step();
    EXPECT_EQ(gml::InputManager::Instance()->KeyPressed(13), 1);
}

}  // namespace
