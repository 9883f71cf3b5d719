// The object browser and the list widgets' shared handlers: a sprite name
// offers an entry only with the list marker; the search keeps the entries
// that hold its text in any case and an emptied search shows them all
// again, the first chosen; typing stops at 20 characters; rows are picked
// at the click pitch; the wheel scrolls within the list or steps the frame;
// a release on the edge keeps the focus; the widget frees its lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/EditorRoom.h"
#include "Software/Code/editor/tools/BrowserList.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "runekiln/lib/input/InputManager.h"

namespace {

using namespace leveltest;

TEST(BrowserEntries, OnlyMarkedSpriteNamesOfferAnEntry)
{
    const struct {
        const char* name;
        const char* entry;
    } names[] = {{"sprELisWeaponBat", "WeaponBat"},
                 {"sprElisChair", "Chair"},
                 {"sprELis", ""},
                 {"sprEListX", "tX"},
                 {"sprDemoWall", ""},
                 {"spELisDesk", ""},
                 {"", ""}};
    for (const auto& n : names) EXPECT_EQ(qwv2::editor::list_entry_of_sprite_name(n.name), n.entry) << n.name;
    const struct {
        const char* text;
        const char* search;
        bool found;
    } searches[] = {{"WeaponPipe", "pipe", true},
                    {"WeaponPipe", "EAPON", true},
                    {"Bat", "bats", false},
                    {"Bat", "", true},
                    {"", "a", false}};
    for (const auto& s : searches)
        EXPECT_EQ(qwv2::editor::contains_any_case(s.text, s.search), s.found) << s.text << " / " << s.search;
}

class BrowserList : public EditorRoom {
protected:
    void SetUp() override
    {
        EditorRoom::SetUp();
        browser_ = instance_of(create(960 + 32, 64, ObjectId::objEditorBrowserList));
        browser_list_create(browser_, nullptr);
        // The test world's sprites carry no names: the entries come in here.
        Fill({"WeaponPistol", "WeaponBat", "KnockableProp", "WeaponPipe", "WeaponBottle"});
    }
    void Fill(const std::vector<std::string>& entries)
    {
        Value done;
        for (VariableId list : {VariableId::browser_items, VariableId::shown_items}) {
            gml::ds_list_clear(done.out(), slot(browser_, list));
            for (const std::string& e : entries) gml::ds_list_add(done.out(), slot(browser_, list), Value(e));
        }
        gml::ds_list_sort(done.out(), slot(browser_, VariableId::browser_items), Value(1));
    }
    std::vector<std::string> Shown()
    {
        std::vector<std::string> out;
        Value n;
        gml::ds_list_size(n.out(), slot(browser_, VariableId::shown_items));
        for (double i = 0; i < n.Number(); ++i) {
            Value e;
            gml::ds_list_find_value(e.out(), slot(browser_, VariableId::shown_items), Value(i));
            out.push_back(gml::value_text(e.get()) ? gml::value_text(e.get())->ToStdString() : "?");
        }
        return out;
    }
    static gml::InputManager& Input() { return *gml::InputManager::Instance(); }
    void Type(const std::string& text)
    {
        Input().SetKeyboardString(text);
        browser_list_step(browser_, nullptr);
    }
    static void Pointer(double x, double y) { Input().SetMouseGlobals(x, y); }
    gml::GMLInstance* browser_ = nullptr;
};

TEST_F(BrowserList, TheSearchKeepsMatchingEntriesAndAnEmptySearchShowsThemAll)
{
    Pointer(1000, 70);  // the search field
    browser_list_press(browser_, nullptr);
    ASSERT_EQ(get(browser_, VariableId::search_focus), 1);
    const struct {
        const char* typed;
        std::vector<std::string> shown;
    } steps[] = {
        {"weapon", {"WeaponBat", "WeaponBottle", "WeaponPipe", "WeaponPistol"}},
        {"PI", {"WeaponPipe", "WeaponPistol"}},
        {"pipes", {}},
        {"", {"KnockableProp", "WeaponBat", "WeaponBottle", "WeaponPipe", "WeaponPistol"}},
    };
    for (const auto& s : steps) {
        set(browser_, VariableId::selected, 3);
        set(browser_, VariableId::scroll_top, 2);
        Type(s.typed);
        EXPECT_EQ(Shown(), s.shown) << s.typed;
        EXPECT_EQ(get(browser_, VariableId::selected), 0) << s.typed;
        EXPECT_EQ(get(browser_, VariableId::scroll_top), 0) << s.typed;
    }
    // The same text again filters nothing: the choice stays.
    set(browser_, VariableId::selected, 3);
    Type("");
    EXPECT_EQ(get(browser_, VariableId::selected), 3);
    Type("abcdefghijklmnopqrstuvwxy");
    EXPECT_EQ(gml::value_text(slot(browser_, VariableId::search_text))->ToStdString(), "abcdefghijklmnopqrst");
}

TEST_F(BrowserList, RowsArePickedAtTheClickPitchAndTheWheelScrollsOrStepsTheFrame)
{
    std::vector<std::string> many;
    for (int i = 0; i < 30; ++i) many.push_back("Item" + std::to_string(100 + i));
    Fill(many);
    // Rows below the 14-pixel field at a pitch of 300 / 21 pixels.
    const struct {
        double y, selected;
    } rows[] = {{79, 0}, {92, 0}, {93, 1}, {345, 18}, {78 + 300.0 / 21 * 19 + 1, 19}, {364, 20}};
    // (345 lies in the bottom drawn row, 19, which the pitch reaches only
    // some 5 pixels lower.)
    for (const auto& r : rows) {
        set(browser_, VariableId::drag_part, -1);
        Pointer(1000, r.y);
        browser_list_hold(browser_, nullptr);
        EXPECT_EQ(get(browser_, VariableId::selected), r.selected) << r.y;
    }
    list_release(browser_, nullptr);
    EXPECT_EQ(get(browser_, VariableId::drag_part), -1);
    // Over the list the wheel moves by four and stops with the last entry in
    // the bottom row (30 entries, 20 rows: top 10).
    Pointer(1000, 200);
    const double tops[] = {4, 8, 10, 10};
    for (double top : tops) {
        list_wheel_down(browser_, nullptr);
        EXPECT_EQ(get(browser_, VariableId::scroll_top), top);
    }
    for (double top : {6.0, 2.0, 0.0, 0.0}) {
        list_wheel_up(browser_, nullptr);
        EXPECT_EQ(get(browser_, VariableId::scroll_top), top);
    }
    // Elsewhere it steps the frame of a one-frame sprite: it stays at 0.
    set(browser_, VariableId::selected_sprite, 3);
    Pointer(300, 300);
    list_wheel_down(browser_, nullptr);
    EXPECT_EQ(get(browser_, VariableId::selected_frame), 0);
    list_wheel_up(browser_, nullptr);
    EXPECT_EQ(get(browser_, VariableId::selected_frame), 0);
}

TEST_F(BrowserList, AReleaseOnTheEdgeKeepsTheFocusAndOneBeyondDropsIt)
{
    const double right = 992 + get(browser_, VariableId::list_width);
    const struct {
        double x, y, focus;
    } releases[] = {{right, 200, 1}, {right + 1, 200, 0}, {992, 64, 1}, {991, 64, 0}, {1000, 364, 1}, {1000, 365, 0}};
    for (const auto& r : releases) {
        set(browser_, VariableId::search_focus, 1);
        Pointer(r.x, r.y);
        list_release(browser_, nullptr);
        EXPECT_EQ(get(browser_, VariableId::search_focus), r.focus) << r.x << ", " << r.y;
    }
}

TEST_F(BrowserList, TheWidgetFreesItsListsWhenItGoes)
{
    const GMLValue* all = slot(browser_, VariableId::browser_items);
    const double lists[] = {gml::value_number(all), get(browser_, VariableId::shown_items)};
    for (double list : lists) {
        Value size;
        gml::ds_list_size(size.out(), Value(list));
        ASSERT_EQ(size.Number(), 5) << list;
    }
    browser_list_destroy(browser_, nullptr);
    for (double list : lists) {
        // A list that is gone answers no size, even to an add.
        Value done, size;
        gml::ds_list_add(done.out(), Value(list), Value(1));
        gml::ds_list_size(size.out(), Value(list));
        EXPECT_EQ(size.Number(), 0) << list;
    }
}

}  // namespace
