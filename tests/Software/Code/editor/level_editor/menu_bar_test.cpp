// The editor's menu bar: a title is under the pointer strictly inside its
// highlight and up to y 16 itself, an entry strictly inside its row; the
// strip comes in above y 16 alone; a release on a title opens its list, on
// an entry runs the entry, anywhere else closes the list; a modal window
// blocks the bar.
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/editor/level_editor/EditorMenuBar.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/input/InputManager.h"
#include "tests/support/EditorRoom.h"

namespace {

using namespace leveltest;

TEST(MenuBarLayout, TitlesAndEntriesAnswerOnlyInsideTheirEdges)
{
    const std::vector<double> widths = {30, 30, 40, 60, 35};
    const struct {
        double x, y, title;
    } titles[] = {
        {13, 5, 0},  {12, 5, -1},    {49, 5, 0}, {50, 5, -1}, {55, 5, 1},  {54, 5, -1},
        {13, 16, 0}, {13, 16.5, -1}, {97, 0, 2}, {240, 8, 4}, {262, 8, 4}, {264, 8, -1},
    };
    for (const auto& t : titles)
        EXPECT_EQ(qwv2::editor::menu_title_under(t.x, t.y, widths), t.title) << t.x << ", " << t.y;
    const struct {
        double x, y, n, entry;
    } entries[] = {
        {50, 21, 5, 0}, {50, 20, 5, -1}, {50, 36, 5, -1},  {50, 37, 5, 1},  {12, 25, 5, -1},
        {99, 25, 5, 0}, {50, 99, 5, 4},  {50, 100, 5, -1}, {50, 60, 2, -1}, {50, 25, 0, -1},
    };
    for (const auto& e : entries)
        EXPECT_EQ(qwv2::editor::menu_entry_under(e.x, e.y, 12, 100, e.n), e.entry) << e.x << ", " << e.y;
}

class MenuBar : public EditorRoom {
protected:
    void SetUp() override
    {
        EditorRoom::SetUp();
        bar_ = instance_of(create(0, 0, ObjectId::objEditorMenuBar));
        objEditorMenuBar_Create(bar_, nullptr);
        set(editor_, VariableId::show_grid, 1);
    }
    static void Pointer(double x, double y) { gml::InputManager::Instance()->SetMouseGlobals(x, y); }
    // The pointer a pixel inside title i's highlight, as the bar measures
    // its titles.
    double TitleX(int menu)
    {
        gml::draw_set_font(Value(qwv2::catalogue::ToIndex(qwv2::catalogue::FontId::fntEditorMenu)));
        double x = 0;
        for (int k = 0; k < menu; ++k) {
            Value w;
            gml::string_width(w.out(), Value(qwv2::editor::editor_menus()[static_cast<size_t>(k)].title));
            x += w.Number() + 12;
        }
        return x + 13;
    }
    // A frame at the point, then the release there.
    void Release(double x, double y)
    {
        Pointer(x, y);
        objEditorMenuBar_Draw(bar_, nullptr);
        objEditorMenuBar_LeftRelease(bar_, nullptr);
        gml::events_update_instances(1.0);
    }
    double Get(VariableId v) { return get(bar_, v); }
    gml::GMLInstance* bar_ = nullptr;
};

TEST_F(MenuBar, TheStripComesInAboveSixteenAndSlidesOutElsewhere)
{
    const struct {
        double y, hover, reveal;
    } frames[] = {{15, 1, 0.1}, {15, 1, 0.2}, {16, 0, 0.1}, {300, 0, 0}, {300, 0, 0}};
    for (const auto& f : frames) {
        Pointer(100, f.y);
        objEditorMenuBar_Draw(bar_, nullptr);
        EXPECT_EQ(Get(VariableId::menuHover), f.hover) << f.y;
        EXPECT_NEAR(Get(VariableId::menuBarReveal), f.reveal, 1e-9) << f.y;
    }
}

TEST_F(MenuBar, ReleasesOpenAListRunAnEntryOrCloseTheList)
{
    // At y 16 the strip slides out, but the title still counts.
    for (int frame = 0; frame < 2; ++frame) {
        Pointer(TitleX(3), 8);
        objEditorMenuBar_Draw(bar_, nullptr);
    }
    Release(TitleX(3), 16);
    EXPECT_EQ(Get(VariableId::musicListOpen), 1);
    EXPECT_EQ(Get(VariableId::mode), 3);
    EXPECT_EQ(Get(VariableId::menuHover), 0);
    // A release on the open title closes the list and runs nothing.
    Release(TitleX(3), 8);
    EXPECT_EQ(Get(VariableId::musicListOpen), 0);
    EXPECT_EQ(get(editor_, VariableId::show_grid), 1);
    // Open OPTIONS again and release on SHOW GRID, its third entry.
    Release(TitleX(3), 8);
    ASSERT_EQ(Get(VariableId::musicListOpen), 1);
    Pointer(TitleX(3), 60);
    objEditorMenuBar_Draw(bar_, nullptr);
    EXPECT_EQ(Get(VariableId::menuEntryHover), 2);
    Release(TitleX(3), 60);
    EXPECT_EQ(Get(VariableId::musicListOpen), 0);
    EXPECT_EQ(get(editor_, VariableId::show_grid), 0) << "SHOW GRID ran";
    // Below an open list: closes, runs nothing.
    Release(TitleX(3), 8);
    Release(TitleX(3), 400);
    EXPECT_EQ(Get(VariableId::musicListOpen), 0);
    EXPECT_EQ(get(editor_, VariableId::show_grid), 0);
    // LEVEL has no entries: it opens an empty list, the next release closes it.
    Release(TitleX(2), 8);
    EXPECT_EQ(Get(VariableId::musicListOpen), 1);
    objEditorMenuBar_Draw(bar_, nullptr);
    EXPECT_EQ(Get(VariableId::menuDropWidth), 0);
    EXPECT_EQ(Get(VariableId::mode), 2) << "the open title stays lit";
    Release(TitleX(2), 24);
    EXPECT_EQ(Get(VariableId::musicListOpen), 0);
}

TEST_F(MenuBar, AModalWindowBlocksTheBar)
{
    create(0, 0, ObjectId::objEditorModal);
    Pointer(TitleX(0), 8);
    objEditorMenuBar_Draw(bar_, nullptr);
    EXPECT_EQ(Get(VariableId::menuHover), 0);
    Release(TitleX(0), 8);
    EXPECT_EQ(Get(VariableId::musicListOpen), 0) << "a release under a modal window does nothing";
}

}  // namespace
