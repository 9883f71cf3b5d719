// The editor's text field: only a press on the two text rows takes the
// focus (their lower edge included, the scroll-bar strip not); the focused
// row never holds more than 32 characters; a drag on the scroll bar drops
// the focus and keeps scrolling; rows are chosen at the click pitch and a
// click below the last item takes the last; the handlers it shares with the
// object browser (alarm, release, wheel, the chosen item's object) act on
// the field's own fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Software/Code/editor/tools/EditorTextField.h"
#include "Software/Code/editor/tools/BrowserList.h"
#include "catalogue/ObjectVariables.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "runekiln/lib/input/InputManager.h"
#include "tests/support/EditorRoom.h"

namespace {

using namespace leveltest;
namespace own = qwv2::catalogue::object_variables::objEditorTextField;

class TextField : public EditorRoom {
protected:
    void SetUp() override
    {
        EditorRoom::SetUp();
        field_ = instance_of(create(kX, kY, ObjectId::objEditorTextField));
        text_field_create(field_, nullptr);
        w_ = get(field_, VariableId::boxWidth);
        for (VariableId list : {VariableId::itemList, VariableId::browserItems}) {
            Value made;
            gml::ds_list_create(made.out());
            gml::value_set(slot(field_, list), made.get());
        }
    }
    void TearDown() override
    {
        for (VariableId list : {VariableId::itemList, VariableId::browserItems}) {
            Value done;
            gml::ds_list_destroy(done.out(), slot(field_, list));
        }
        EditorRoom::TearDown();
    }
    void Fill(const std::vector<std::string>& items)
    {
        Value done;
        for (VariableId list : {VariableId::itemList, VariableId::browserItems})
            for (const std::string& item : items) gml::ds_list_add(done.out(), slot(field_, list), Value(item));
    }
    std::string Row(VariableId row) const
    {
        const TxString* text = gml::value_text(slot(field_, row));
        return text == nullptr ? std::string("?") : text->ToStdString();
    }
    static gml::InputManager& Input() { return *gml::InputManager::Instance(); }
    static void Pointer(double x, double y) { Input().SetMouseGlobals(x, y); }
    static constexpr double kX = 992, kY = 64;
    gml::GMLInstance* field_ = nullptr;
    double w_ = 0;
};

TEST_F(TextField, OnlyAPressOnTheTextRowsTakesTheFocusAndARowKeeps32Characters)
{
    ASSERT_EQ(w_, 1280 * 0.25 - 64);
    EXPECT_EQ(get(field_, VariableId::fitRows), 13);
    const struct {
        double x, y, focus;
    } presses[] = {{kX + 10, kY + 28, 1}, {kX + 10, kY, 1},          {kX + 10, kY + 28.5, 0},
                   {kX, kY + 5, 0},       {kX + w_ - 12, kY + 5, 0}, {kX + w_ - 12.5, kY + 5, 1}};
    for (const auto& p : presses) {
        set(field_, VariableId::nameEditing, 0);
        Pointer(p.x, p.y);
        text_field_press(field_, nullptr);
        EXPECT_EQ(get(field_, VariableId::nameEditing), p.focus) << p.x << ", " << p.y;
    }
    // The last press took the focus.
    const std::string typed(33, 'K');
    Input().SetKeyboardString(typed);
    text_field_step(field_, nullptr);
    EXPECT_EQ(Row(VariableId::entryText), std::string(32, 'K'));
    EXPECT_EQ(Input().KeyboardString(), std::string(32, 'K'));
    // The second row takes the typing only while it has the focus.
    set(field_, VariableId::nameEditing, 2);
    Input().SetKeyboardString("NORTH");
    text_field_step(field_, nullptr);
    EXPECT_EQ(Row(VariableId::entryText2), "NORTH");
    EXPECT_EQ(Row(VariableId::entryText), std::string(32, 'K'));
    // A press on the first row continues its text.
    Pointer(kX + 10, kY + 3);
    text_field_press(field_, nullptr);
    EXPECT_EQ(Input().KeyboardString(), std::string(32, 'K'));
    // A modal window drops the focus.
    create(0, 0, ObjectId::objEditorModal);
    text_field_step(field_, nullptr);
    EXPECT_EQ(get(field_, VariableId::nameEditing), 0);
}

TEST_F(TextField, DragsScrollOrChooseRowsAndTheSharedHandlersUseTheFieldsOwnFields)
{
    std::vector<std::string> items;
    for (int i = 0; i < 30; ++i) items.push_back("Item" + std::to_string(100 + i));
    Fill(items);
    set(field_, VariableId::visibleRows, 13);
    set(field_, VariableId::nameEditing, 1);
    // The scroll bar: (y - top) x (30 - 13 + 1) / 200, and the focus goes.
    Pointer(kX + w_ - 6, kY + 100);
    text_field_hold(field_, nullptr);
    EXPECT_EQ(get(field_, VariableId::buttonLabels), 1);
    EXPECT_EQ(get(field_, VariableId::musicScroll), 9);
    EXPECT_EQ(get(field_, VariableId::nameEditing), 0);
    // The drag keeps scrolling over the rows and does not choose a row.
    Pointer(kX + 20, kY + 150);
    text_field_hold(field_, nullptr);
    EXPECT_EQ(get(field_, VariableId::musicScroll), 13);
    EXPECT_EQ(get(field_, own::mode), 0);
    list_release(field_, nullptr);
    EXPECT_EQ(get(field_, VariableId::buttonLabels), -1);
    // Rows below the text rows at a pitch of 200 / 14 pixels.
    set(field_, VariableId::musicScroll, 0);
    const struct {
        double y, mode;
    } rows[] = {{kY + 28, 0}, {kY + 42, 0}, {kY + 43, 1}, {kY + 200, 12}};
    for (const auto& r : rows) {
        Pointer(kX + 20, r.y);
        text_field_hold(field_, nullptr);
        EXPECT_EQ(get(field_, own::mode), r.mode) << r.y;
        EXPECT_EQ(get(field_, VariableId::buttonLabels), 0) << r.y;
        list_release(field_, nullptr);
    }
    // Below the last item: the last.
    set(field_, VariableId::musicScroll, 25);
    Pointer(kX + 20, kY + 190);
    text_field_hold(field_, nullptr);
    EXPECT_EQ(get(field_, own::mode), 29);
    // The wheel over the box stops with the last item in the bottom row.
    Pointer(kX + 20, kY + 100);
    set(field_, VariableId::musicScroll, 15);
    list_wheel_down(field_, nullptr);
    EXPECT_EQ(get(field_, VariableId::musicScroll), 17);
    list_wheel_up(field_, nullptr);
    EXPECT_EQ(get(field_, VariableId::musicScroll), 13);
    // The alarm moves the choice and the scroll on by one.
    set(field_, own::mode, 4);
    set(field_, VariableId::musicScroll, 2);
    list_auto_advance(field_, nullptr);
    EXPECT_EQ(get(field_, own::mode), 5);
    EXPECT_EQ(get(field_, VariableId::musicScroll), 3);
    // A release outside the box drops the focus; on its edge keeps it.
    set(field_, VariableId::nameEditing, 1);
    Pointer(kX + w_, kY + 200);
    list_release(field_, nullptr);
    EXPECT_EQ(get(field_, VariableId::nameEditing), 1);
    Pointer(kX + w_ + 1, kY + 200);
    list_release(field_, nullptr);
    EXPECT_EQ(get(field_, VariableId::nameEditing), 0);
}

TEST_F(TextField, TheChosenItemNamesItsObjectAndTheDrawKeepsTheChoiceInTheList)
{
    Fill({"EditorBlocker", "NoSuchThing"});
    set(field_, VariableId::visibleRows, 2);
    Pointer(kX + 20, kY + 50);  // the second item
    text_field_hold(field_, nullptr);
    EXPECT_EQ(get(field_, own::mode), 1);
    EXPECT_EQ(get(field_, VariableId::previewObject), -1);
    Pointer(kX + 20, kY + 30);
    text_field_hold(field_, nullptr);
    EXPECT_EQ(get(field_, VariableId::previewObject), qwv2::catalogue::ToIndex(ObjectId::objEditorBlocker));
    // An emptied list: the draw takes the choice to -1 and draws no row.
    Value done;
    gml::ds_list_clear(done.out(), slot(field_, VariableId::itemList));
    text_field_draw(field_, nullptr);
    EXPECT_EQ(get(field_, own::mode), -1);
}

}  // namespace
