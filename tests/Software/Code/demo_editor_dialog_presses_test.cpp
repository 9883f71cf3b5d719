// The press that closes one of the editor's windows, on the demo content in
// this process with the game's own handlers and the program's ticks: the
// LOAD and SAVE choosers closed by Esc, Enter or a click, the level
// settings closed by OK or CANCEL, the quit question by CANCEL, the copy
// question that makes the floor copy tool by YES, the editor settings
// entry of the menu by its click; each click held longer than the pointer
// lock after a window. The editor behind does nothing with that press: no
// quit question, no tile where the pointer was, no drag begun; the copy
// tool begins no rectangle. The click after it is the editor's again.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "Software/Code/DemoEditorRoom.h"
#include "Software/Code/editor/tools/EditorCommands.h"
#include "Software/Code/editor/tools/LevelFileStore.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/input/TxPCInputManager.h"
#include "platform/dialogs/FileDialog.h"
#include "runekiln/lib/resources/TileBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace demo_editor_dialog_presses_test {

namespace script = gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

// Longer than the ten steps the editor's pointer stays locked after a
// window closes.
constexpr int kHeldTicks = 20;
// A point of the world view, and where the last click of each case goes.
constexpr double kWorldX = 200, kWorldY = 200;
constexpr double kLaterX = 520, kLaterY = 600;

// How the user closes a window: a key or the left button, held.
struct Closer {
    const char* name;
    void (*down)(TxPCInputManager&);
    void (*up)(TxPCInputManager&);
};
constexpr Closer kEsc{"Esc", [](TxPCInputManager& e) { e.OnSdlKeyDown(SDL_SCANCODE_ESCAPE, 0); },
                      [](TxPCInputManager& e) { e.OnSdlKeyUp(SDL_SCANCODE_ESCAPE, 0); }};
constexpr Closer kEnter{"Enter", [](TxPCInputManager& e) { e.OnSdlKeyDown(SDL_SCANCODE_RETURN, 0); },
                        [](TxPCInputManager& e) { e.OnSdlKeyUp(SDL_SCANCODE_RETURN, 0); }};
constexpr Closer kClick{"a click", [](TxPCInputManager& e) { e.SetMouseButton(0); },
                        [](TxPCInputManager& e) { e.ClearMouseButton(0); }};

// The chooser as the user closes it: the closing key or button goes down
// in it; Esc cancels, Enter and a click choose the file.
class ClosingChooser : public platform::FileDialogProvider {
public:
    ClosingChooser(const Closer& closer, std::u16string file) : closer_(closer), file_(std::move(file)) {}
    bool Show(const platform::FileDialogRequest&, platform::WString& chosen) override
    {
        closer_.down(*dynamic_cast<TxPCInputManager*>(TxInputManager::Instance()));
        ++shown_;
        if (&closer_ == &kEsc) return false;
        chosen = file_;
        return true;
    }
    int shown_ = 0;

private:
    const Closer& closer_;
    std::u16string file_;
};

// The helpers are public: the table's openers reach them.
class DemoEditorDialogPresses : public demoapp::DemoEditorRoom {
public:
    using demoapp::DemoEditorRoom::PointAt;
    using demoapp::DemoEditorRoom::Ticks;

    void TearDown() override
    {
        platform::SetFileDialogProvider(nullptr);
        DemoEditorRoom::TearDown();
    }
    // The editor with its opening settings window closed, on the Build
    // tab's tiles; the floor saved as "KEPT" for the chooser to load.
    void Enter()
    {
        ASSERT_TRUE(StartInRoom(kEditorRoom)) << "the editor's room was entered";
        editor_ = script::first_instance(ObjectId::objLevelEditor);
        ASSERT_NE(editor_, nullptr);
        ASSERT_NE(script::first_instance(ObjectId::objEditorLevelSettings), nullptr) << "it opens with its settings";
        ClickAt(SettingsButton(1), kClick);
        ASSERT_FALSE(script::exists(ObjectId::objEditorLevelSettings));
        Keys({{SDL_SCANCODE_LCTRL, SDLK_LCTRL}, {SDL_SCANCODE_1, SDLK_1}});
        ASSERT_EQ(script::get(editor_, VariableId::mode), 0) << "Ctrl+1: the Build tab";
        level_save(editor_, "KEPT");
    }
    // The keys pressed together for a tick, then let go.
    struct Key {
        SDL_Scancode scancode;
        SDL_Keycode keycode;
    };
    void Keys(std::initializer_list<Key> keys)
    {
        for (const Key& key : keys) Input()->OnSdlKeyDown(key.scancode, key.keycode);
        Tick();
        for (const Key& key : keys) Input()->OnSdlKeyUp(key.scancode, key.keycode);
        Ticks(12);
    }
    // The closer at the point, held past the lock, let go, and the ticks
    // after it.
    struct Point {
        double x, y;
    };
    void ClickAt(Point at, const Closer& closer)
    {
        PointAt(at.x, at.y);
        Tick();
        closer.down(*Input());
        Ticks(kHeldTicks);
        closer.up(*Input());
        Ticks(12);
    }
    // The level settings window's buttons: 0 OK, 1 CANCEL.
    static Point SettingsButton(int button) { return {button == 0 ? 430.0 : 510.0, 462}; }
    // A button of the question window, as its last draw laid it out.
    static Point QuestionButton(int button)
    {
        gml::GMLInstance* question = script::first_instance(ObjectId::objEditorQuitDialog);
        if (question == nullptr) return {-1, -1};
        const double left = 640 - script::get(question, VariableId::boxWidth) / 2;
        const double bottom = 360 + script::get(question, VariableId::boxHeight) / 2;
        return {left + 8 + 80 * button + 36, bottom - 10};
    }
    // The menu entry: the pointer to the strip until the menu's title is
    // under it, a click opens the menu, and the entry's row is returned.
    Point MenuEntry(double menu, double entry)
    {
        gml::GMLInstance* bar = script::first_instance(ObjectId::objEditorMenuBar);
        if (bar == nullptr) return {-1, -1};
        for (double x = 16; x < 640 && script::get(bar, VariableId::mode) != menu; x += 4) {
            PointAt(x, 8);
            Ticks(2);
        }
        if (script::get(bar, VariableId::mode) != menu) return {-1, -1};
        Input()->SetMouseButton(0);
        Tick();
        Input()->ClearMouseButton(0);
        Tick();
        return {script::get(bar, VariableId::musicScroll) + 10, 16 * entry + 28};
    }
    static bool TileAt(double x, double y)
    {
        script::Value tile, there;
        gml::tile_layer_find(tile.out(), script::Value(1001), script::Value(x), script::Value(y));
        gml::tile_exists(there.out(), tile);
        return there.Number() != 0;
    }
    gml::GMLInstance* editor_ = nullptr;
};

TEST_F(DemoEditorDialogPresses, ThePressThatClosesAWindowIsNotTheEditorsBehindIt)
{
    struct Case {
        const char* window;
        const Closer& closer;
        // Opens the window; the point a click closes it at, and whether a
        // chooser closes it (with the key or click inside it).
        std::function<Point(DemoEditorDialogPresses&)> open;
        bool chooser;
    };
    const auto chooser = [](DemoEditorDialogPresses::Key key) {
        return [key](DemoEditorDialogPresses& t) {
            t.PointAt(kWorldX, kWorldY);
            t.Keys({{SDL_SCANCODE_LCTRL, SDLK_LCTRL}, key});
            return Point{kWorldX, kWorldY};
        };
    };
    const auto settings = [](int button) {
        return [button](DemoEditorDialogPresses&) {
            script::create(0, 0, ObjectId::objEditorLevelSettings);
            return SettingsButton(button);
        };
    };
    const Case cases[] = {
        {"LOAD", kEsc, chooser({SDL_SCANCODE_L, SDLK_l}), true},
        {"LOAD", kEnter, chooser({SDL_SCANCODE_L, SDLK_l}), true},
        {"LOAD", kClick, chooser({SDL_SCANCODE_L, SDLK_l}), true},
        {"SAVE", kEsc, chooser({SDL_SCANCODE_S, SDLK_s}), true},
        {"SAVE", kEnter, chooser({SDL_SCANCODE_S, SDLK_s}), true},
        {"SAVE", kClick, chooser({SDL_SCANCODE_S, SDLK_s}), true},
        {"the level settings, OK", kClick, settings(0), false},
        {"the level settings, CANCEL", kClick, settings(1), false},
        {"the quit question, CANCEL", kClick,
         [](DemoEditorDialogPresses& t) {
             t.Keys({{SDL_SCANCODE_ESCAPE, SDLK_ESCAPE}});
             return QuestionButton(2);
         },
         false},
        {"the floor copy question, YES", kClick,
         [](DemoEditorDialogPresses& t) {
             editor_command(t.editor_, 10, 1, 0);
             t.Ticks(1);
             return QuestionButton(0);
         },
         false},
        {"the editor settings entry", kClick, [](DemoEditorDialogPresses& t) { return t.MenuEntry(3, 1); }, false},
    };
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + ", closed by " + c.closer.name);
        ClosingChooser provider(c.closer, u"KEPT.qwv");
        platform::SetFileDialogProvider(&provider);
        const Point at = c.open(*this);
        ASSERT_GE(at.x, 0) << "the window is open";
        if (c.chooser) {
            ASSERT_EQ(provider.shown_, 1) << "the chooser was shown";
            Ticks(kHeldTicks);
            c.closer.up(*Input());
            Ticks(12);
        } else {
            ClickAt(at, c.closer);
        }
        platform::SetFileDialogProvider(nullptr);
        EXPECT_FALSE(script::exists(ObjectId::objEditorQuitDialog)) << "no question is open";
        EXPECT_FALSE(script::exists(ObjectId::objEditorLevelSettings)) << "the settings window is closed";
        EXPECT_FALSE(TileAt(at.x, at.y)) << "no tile where the window was closed";
        EXPECT_EQ(script::get(editor_, VariableId::tileDragging), 0) << "no drag begun";
        EXPECT_EQ(script::get(editor_, VariableId::mode), 0) << "still on the Build tab";
        if (gml::GMLInstance* tool = script::first_instance(ObjectId::objEditorPanel)) {
            EXPECT_EQ(script::get(tool, VariableId::selecting), 0) << "the copy tool begins no rectangle";
            EXPECT_EQ(script::get(tool, VariableId::selLeft), script::get(tool, VariableId::selRight));
        }
        // The next click in the world view is the editor's: a tile.
        ClickAt({kLaterX, kLaterY}, kClick);
        EXPECT_TRUE(TileAt(kLaterX, kLaterY)) << "the editor takes the click after";
        // Each case from the same start, whatever an earlier one left.
        script::Value done;
        gml::tile_layer_delete(done.out(), script::Value(1001));
        for (ObjectId window : {ObjectId::objEditorQuitDialog, ObjectId::objEditorLevelSettings})
            script::with_object(window, [](gml::GMLInstance* open) { gml::instance_destroy(open); });
        Ticks(12);
    }
}

}  // namespace demo_editor_dialog_presses_test
