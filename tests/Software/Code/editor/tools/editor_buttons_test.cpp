// The panel's buttons: a tool toggle turns its tool on or off, the room,
// pick and fill tools shutting each other off and the wall box standing
// alone; a choice release leaves one active button of its group and the
// editor takes its weapon; the arrows step the faction over the allowed
// ones and the browser's frame round its sprite.
#include <initializer_list>

#include <gtest/gtest.h>

#include "tests/support/EditorRoom.h"
#include "Software/Code/editor/tools/EditorButtons.h"
#include "Software/Code/editor/tools/EnemyPalette.h"
#include "catalogue/Globals.h"

namespace {

using namespace leveltest;
using qwv2::catalogue::GlobalSlot;

// Calls the button handlers directly and reads what they leave behind in the editor, the buttons
// and the browser. Tools and Allow first put the editor's tool flags and the global faction table
// into a known state; Flags returns the tools in the order in which Tools takes them, so the two
// can be compared as rows. The state lives in the room's editor instance and in globals, so a case
// sets whatever it depends on before it presses anything.
class EditorButtons : public EditorRoom {
protected:
    void Tools(double room, double pick, double fill, double box)
    {
        set(Editor(), VariableId::room_tool, room);
        set(Editor(), VariableId::pick_tool, pick);
        set(Editor(), VariableId::fill_tool, fill);
        set(Editor(), VariableId::wall_box_tool, box);
    }
    std::vector<double> Flags()
    {
        return {get(Editor(), VariableId::room_tool), get(Editor(), VariableId::pick_tool),
                get(Editor(), VariableId::fill_tool), get(Editor(), VariableId::wall_box_tool)};
    }
    // All six entries are cleared before the given ones are set, so an earlier step leaves nothing
    // behind: Allow({1}) after Allow({1, 4}) leaves faction 1 alone.
    void Allow(std::initializer_list<int> factions)
    {
        for (uint32_t f = 0; f < 6; ++f)
            gml::value_set_real(gml::value_element(global(GlobalSlot::faction_enabled), f), 0);
        for (int f : factions)
            gml::value_set_real(gml::value_element(global(GlobalSlot::faction_enabled), static_cast<uint32_t>(f)), 1);
    }
    // The frame tells the two arrows apart. It is set after the create handler has run, so nothing
    // that handler stores there can replace it.
    gml::GMLInstance* Arrow(double frame)
    {
        gml::GMLInstance* arrow = instance_of(create(0, 0, ObjectId::objEditorArrowButton));
        editor_arrow_create(arrow, nullptr);
        set(arrow, VariableId::selected_frame, frame);
        return arrow;
    }
};

TEST_F(EditorButtons, AToolToggleSetsItsToolAndShutsTheOthersOfItsGroup)
{
    struct Case {
        double frame;
        std::vector<double> before, after;  // room, pick, fill, wall box
    };
    // Frames 0 to 3 are also indexes into the rows. Frame 0 with {1, 0, 0, 1} turns the room tool
    // off and leaves the wall box on, giving {0, 0, 0, 1}; frame 2 with {0, 1, 0, 1} swaps pick
    // for fill and again spares the box.
    const Case cases[] = {
        {0, {0, 0, 1, 0}, {1, 0, 0, 0}}, {0, {1, 0, 0, 1}, {0, 0, 0, 1}}, {1, {1, 0, 0, 0}, {0, 1, 0, 0}},
        {2, {0, 1, 0, 1}, {0, 0, 1, 1}}, {3, {1, 0, 0, 0}, {1, 0, 0, 1}}, {3, {0, 0, 1, 1}, {0, 0, 1, 0}},
        {4, {0, 1, 0, 0}, {0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        Tools(c.before[0], c.before[1], c.before[2], c.before[3]);
        gml::GMLInstance* button = instance_of(create(0, 0, ObjectId::objEditorPressButton));
        set(button, Builtin::image_index, c.frame);
        // A step brings the button's active in line with its tool's flag, so the press starts from
        // the state in the before row and not from that of a fresh button.
        editor_press_button_step(button, nullptr);
        const double was = get(button, VariableId::active);
        editor_press_button_press(button, nullptr);
        EXPECT_EQ(Flags(), c.after);
        EXPECT_EQ(get(button, VariableId::active), was > 0 ? 0 : 1);
        editor_press_button_step(button, nullptr);
        // The rows hold four values, so frame 4 must not be used as an index; it takes the other
        // branch.
        if (c.frame < 4) EXPECT_EQ(get(button, VariableId::active), c.after[static_cast<size_t>(c.frame)]);
        else EXPECT_EQ(get(button, VariableId::active), was > 0 ? 0 : 1) << "a frame of no tool keeps its own";
        gml::instance_destroy(button);
        gml::events_update_instances(1.0);
    }
}

TEST_F(EditorButtons, AChoiceLeavesOneActiveButtonPerGroupAndGivesTheEditorItsWeapon)
{
    editor_init_enemy_palette(Editor());
    set(Editor(), VariableId::mode, 2);
    set(Editor(), VariableId::enemy_kind, 1);
    const double sprites[] = {208, 206, 201};
    std::vector<gml::GMLInstance*> buttons;
    for (uint32_t i = 0; i < 3; ++i) {
        gml::GMLInstance* button = instance_of(create(0, 20.0 * i, ObjectId::objEditorReleaseButton));
        editor_release_button_create(button, nullptr);
        set(button, VariableId::choice_sprite, sprites[i]);
        // The editor's list holds instance ids, not pointers, and choice_count below has to match
        // the number of slots filled here.
        gml::value_set_real(gml::value_element(slot(Editor(), VariableId::choice_buttons), i), button->id);
        buttons.push_back(button);
    }
    set(Editor(), VariableId::choice_count, 3);
    gml::GMLInstance* other_group = instance_of(create(0, 100, ObjectId::objEditorReleaseButton));
    editor_release_button_create(other_group, nullptr);
    set(other_group, VariableId::button_group, 1);
    set(other_group, VariableId::active, 1);
    const auto kind_sprite = [this] {
        return gml::value_number(
            gml::value_element_get(gml::value_element_get(slot(Editor(), VariableId::enemy_sprite), 1), 1));
    };
    // The second 0 releases a button that is already active: it must stay active, since a choice
    // is not a toggle.
    for (int chosen : {2, 0, 0}) {
        editor_release_button_release(buttons[static_cast<size_t>(chosen)], nullptr);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(get(buttons[static_cast<size_t>(i)], VariableId::active), i == chosen);
        EXPECT_EQ(get(other_group, VariableId::active), 1) << "another group keeps its choice";
        EXPECT_EQ(kind_sprite(), sprites[chosen]);
    }
}

TEST_F(EditorButtons, TheArrowsStepTheFactionOverAllowedOnesAndTheFrameRoundItsSprite)
{
    editor_init_enemy_palette(Editor());
    set(Editor(), VariableId::mode, 2);
    struct Step {
        std::initializer_list<int> allowed;
        double arrow, start, end;
    };
    // With 1 and 4 allowed, the step from 1 to 4 passes over 2 and 3, and the one from 4 to 1 goes
    // round the end of the table. With only 1 allowed, either arrow comes back to 1, so the search
    // has to end on its own start.
    const Step steps[] = {{{1, 4}, 1, 1, 4}, {{1, 4}, 1, 4, 1}, {{1, 4}, 0, 1, 4}, {{1}, 1, 1, 1}, {{1}, 0, 1, 1}};
    for (const Step& s : steps) {
        Allow(s.allowed);
        set(Editor(), VariableId::faction, s.start);
        editor_arrow_alarm(Arrow(s.arrow), nullptr);
        EXPECT_EQ(get(Editor(), VariableId::faction), s.end) << s.arrow << " from " << s.start;
        gml::events_update_instances(1.0);
    }

    // Items mode: the test world's sprites have one frame; sprite -1 none.
    set(Editor(), VariableId::mode, 1);
    gml::GMLInstance* browser = instance_of(create(0, 0, ObjectId::objEditorBrowserList));
    struct Frame {
        double sprite, arrow, start, end;
    };
    // For sprite 3 both arrows come back to its only frame, 0. Without a sprite the frame moves
    // between 0 and -1, so -1 is a value selected_frame can hold there.
    const Frame frames[] = {{3, 0, 0, 0}, {3, 1, 0, 0}, {-1, 0, 0, -1}, {-1, 1, -1, 0}};
    for (const Frame& f : frames) {
        set(browser, VariableId::selected_sprite, f.sprite);
        set(browser, VariableId::selected_frame, f.start);
        editor_arrow_alarm(Arrow(f.arrow), nullptr);
        EXPECT_EQ(get(browser, VariableId::selected_frame), f.end) << f.sprite << " " << f.arrow << " " << f.start;
    }
}

}  // namespace
