// The editor's tabs on the demo content, in this process with the game's
// own handlers and the program's ticks: a tab chosen by its key (Ctrl+1 to
// Ctrl+5) shows the same widgets as the tab chosen by a click, from
// whichever tab was shown before, and only the shown tab's widgets answer:
// a click where the Build tab's wall box button (walls drawn as a
// rectangle) stood, once the Level tab is chosen by its key, leaves that
// tool off.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>

#include "Software/Code/DemoEditorRoom.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/input/TxPCInputManager.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace demo_editor_tabs_test {

namespace script = gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr double kPanelLeft = 960, kTabWidth = 58, kLevelTab = 4;
constexpr SDL_Scancode kTabScancodes[] = {SDL_SCANCODE_1, SDL_SCANCODE_2, SDL_SCANCODE_3, SDL_SCANCODE_4,
                                          SDL_SCANCODE_5};
constexpr SDL_Keycode kTabKeycodes[] = {SDLK_1, SDLK_2, SDLK_3, SDLK_4, SDLK_5};
// Where the Build tab's wall box button stands.
constexpr double kWallBoxX = kPanelLeft + 44, kWallBoxY = 504;

// How many widgets of each kind the panel shows.
using Census = std::array<size_t, 4>;

class DemoEditorTabs : public demoapp::DemoEditorRoom {
protected:
    void Enter()
    {
        ASSERT_TRUE(StartInRoom(kEditorRoom)) << "the editor's room was entered";
        editor_ = script::first_instance(ObjectId::objLevelEditor);
        ASSERT_NE(editor_, nullptr);
        for (gml::GMLInstance* settings : Instances(ObjectId::objEditorLevelSettings)) gml::instance_destroy(settings);
        // The pointer off the menu strip, and the editor's pointer lock
        // run out.
        PointAt(400, 400);
        Ticks(12);
        ASSERT_EQ(script::get(editor_, VariableId::inputCooldown), 0);
    }
    void ByKey(int tab)
    {
        Input()->OnSdlKeyDown(SDL_SCANCODE_LCTRL, SDLK_LCTRL);
        Input()->OnSdlKeyDown(kTabScancodes[tab], kTabKeycodes[tab]);
        Tick();
        Input()->OnSdlKeyUp(kTabScancodes[tab], kTabKeycodes[tab]);
        Input()->OnSdlKeyUp(SDL_SCANCODE_LCTRL, SDLK_LCTRL);
        Ticks(2);
    }
    void ClickAt(double x, double y)
    {
        PointAt(x, y);
        Tick();
        Input()->SetMouseButton(0);
        Tick();
        Input()->ClearMouseButton(0);
        Ticks(2);
    }
    void ByClick(int tab) { ClickAt(kPanelLeft + kTabWidth * tab + kTabWidth / 2, 24); }
    static Census Widgets()
    {
        Census census{};
        const ObjectId kinds[] = {ObjectId::objEditorReleaseButton, ObjectId::objEditorPressButton,
                                  ObjectId::objEditorBrowserList, ObjectId::objEditorArrowButton};
        for (size_t i = 0; i < census.size(); ++i) census[i] = Instances(kinds[i]).size();
        return census;
    }
    gml::GMLInstance* editor_ = nullptr;
};

TEST_F(DemoEditorTabs, ATabChosenByKeyShowsWhatTheTabChosenByAClickShows)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (int from = 0; from < 5; ++from) {
        for (int to = 0; to < 5; ++to) {
            SCOPED_TRACE("from tab " + std::to_string(from) + " to tab " + std::to_string(to));
            ByClick(from);
            ByClick(to);
            ASSERT_EQ(script::get(editor_, VariableId::mode), to) << "the click chose the tab";
            const Census clicked = Widgets();
            ByClick(from);
            ByKey(to);
            ASSERT_EQ(script::get(editor_, VariableId::mode), to) << "the key chose the tab";
            EXPECT_EQ(Widgets(), clicked);
        }
    }
    EXPECT_EQ(Widgets(), Census{}) << "the Level tab shows no widgets";
}

TEST_F(DemoEditorTabs, TheBuildTabsWallBoxButtonIsGoneWithTheBuildTab)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ByKey(0);
    ASSERT_EQ(script::get(editor_, VariableId::wall_box_tool), 0);
    ByKey(kLevelTab);
    ClickAt(kWallBoxX, kWallBoxY);
    EXPECT_EQ(script::get(editor_, VariableId::wall_box_tool), 0) << "no Build tool answers on the Level tab";
    EXPECT_EQ(script::get(editor_, VariableId::mode), kLevelTab);
    // The same button on its own tab turns the tool on.
    ByKey(0);
    ClickAt(kWallBoxX, kWallBoxY);
    EXPECT_EQ(script::get(editor_, VariableId::wall_box_tool), 1) << "the Build tab's own button";
}

}  // namespace demo_editor_tabs_test
