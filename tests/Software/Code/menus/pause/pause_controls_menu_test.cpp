// The pause menu's controls screen: its rows with and without an
// XInput-class pad, the title's dash line (bounded when "-" has no width),
// the row wrap and the step over an entry the character lacks, the guards
// of Enter, Escape's hand-over with the controls file, the step's leave
// guard, and the prompt the draw shows while capturing.
#include "tests/support/worlds/PauseScreensRoom.h"

#include <string>
#include <vector>

#include "Software/Code/menus/pause/PauseControlsMenu.h"
#include "engine/files/TxFile.h"

namespace pausetest {
namespace {

using gml::script::kVkDown;
using gml::script::kVkEnter;
using gml::script::kVkEscape;
using gml::script::kVkUp;

class PauseControls : public PauseScreensRoom {
protected:
    gml::GMLInstance* Open(double character)
    {
        gml::value_set_real(Global(GlobalSlot::player_character), character);
        gml::GMLInstance* screen = Create(ObjectId::objPauseControlsMenu, 278, 112);
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    static std::vector<double> Rows(gml::GMLInstance* screen)
    {
        std::vector<double> rows;
        for (uint32_t row = 0; row < static_cast<uint32_t>(Own(screen, VariableId::row_count)); ++row)
            rows.push_back(Element(screen, VariableId::row_entry, row));
        return rows;
    }
    static void Set(gml::GMLInstance* screen, VariableId variable, double value)
    {
        gml::value_set_real(Variable(screen, variable), value);
    }
};

TEST_F(PauseControls, OpensWithTheRowsOfTheAttachedPad)
{
    gml::GMLInstance* screen = Open(7);
    EXPECT_EQ(Rows(screen), (std::vector<double>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Own(screen, VariableId::character_choice), 7);
    EXPECT_EQ(Own(screen, VariableId::leave_delay), 20);
    EXPECT_EQ(Own(screen, VariableId::editing), 0);
    EXPECT_EQ(GlobalText(GlobalSlot::move_key_up), "W");
    EXPECT_EQ(Text(gml::value_element_2d(Variable(screen, VariableId::prompt_text), 0, 3)), "CHOOSE RIGHT BUTTON");
    EXPECT_EQ(Text(gml::value_element_2d(Variable(screen, VariableId::prompt_text), 5, 0)), "CHOOSE LOCK ON BUTTON");
    for (uint32_t entry = 0; entry < 6; ++entry)
        EXPECT_EQ(Element(screen, VariableId::entry_part_count, entry), entry == 0 ? 4 : 1);
    Clear(ObjectId::objPauseControlsMenu);
    inputtest::FakeController* pad = AddFakePad(kTxPadTypeXInput);
    screen = Open(7);
    EXPECT_EQ(Rows(screen), (std::vector<double>{0, 1, 2, 3, 5})) << "no look row";
    input_->RemoveController(input_->GetControllerById(pad->GetId()));
    EXPECT_EQ(Own(screen, VariableId::row_count), 5) << "fixed for the screen's life";
}

// The headless world's font gives "-" no width: the dash line stops at one
// dash per pixel of the wanted width (half the room less 16).
TEST_F(PauseControls, TheDashLineEndsEvenWhenADashHasNoWidth)
{
    gml::GMLInstance* screen = Open(0);
    const std::string title = Text(Variable(screen, VariableId::title_text));
    ASSERT_EQ(title.rfind("CONFIGURE CONTROLS#", 0), 0u);
    EXPECT_EQ(title.size() - std::string("CONFIGURE CONTROLS#").size(), kPauseWidth * 0.5 - 16);
    EXPECT_EQ(title.find_first_not_of('-', 19), std::string::npos);
}

// Up and Down with wrap; for characters 2 and 14 the "-" row 2 is stepped
// over; while capturing both do nothing.
TEST_F(PauseControls, RowsWrapAndStepOverAMissingEntry)
{
    struct Case {
        const char* name;
        double character;
        double from;
        double key;
        double to;
    } const cases[] = {
        {"Up on the first row", 0, 0, kVkUp, 5},
        {"Down on the last row", 0, 5, kVkDown, 0},
        {"Down from 1", 0, 1, kVkDown, 2},
        {"Down from 1, character 2", 2, 1, kVkDown, 3},
        {"Up from 3, character 14", 14, 3, kVkUp, 1},
    };
    for (const Case& c : cases) {
        gml::GMLInstance* screen = Open(c.character);
        Set(screen, VariableId::selected, c.from);
        Press(screen, c.key);
        EXPECT_EQ(Own(screen, VariableId::selected), c.to) << c.name;
        Set(screen, VariableId::editing, 1);
        Press(screen, c.key);
        EXPECT_EQ(Own(screen, VariableId::selected), c.to) << c.name << " while capturing";
        Clear(ObjectId::objPauseControlsMenu);
    }
}

// Enter starts a capture only after the accept input was let go, never
// during one, and never on the movement row from a pad.
TEST_F(PauseControls, EnterStartsACaptureBehindItsGuards)
{
    gml::GMLInstance* screen = Open(0);
    Press(screen, kVkEnter);
    EXPECT_EQ(Own(screen, VariableId::editing), 0) << "the press that opened the screen";
    KeyDown(SDL_SCANCODE_RETURN);
    Poll();
    objPauseControlsMenu_Step(screen, screen);
    EXPECT_EQ(Own(screen, VariableId::leave_delay), 20) << "held";
    KeyUp(SDL_SCANCODE_RETURN);
    Poll();
    objPauseControlsMenu_Step(screen, screen);
    EXPECT_EQ(Own(screen, VariableId::leave_delay), 0);
    Set(screen, VariableId::last_device, 2);
    Press(screen, kVkEnter);
    EXPECT_EQ(Own(screen, VariableId::editing), 0) << "movement from a pad";
    Set(screen, VariableId::selected, 1);
    Set(screen, VariableId::capture_part, 2);
    Press(screen, kVkEnter);
    EXPECT_EQ(Own(screen, VariableId::editing), 1);
    EXPECT_EQ(Own(screen, VariableId::leave_delay), 10);
    EXPECT_EQ(Own(screen, VariableId::capture_part), 0);
    Press(screen, kVkEscape);
    EXPECT_EQ(Instances(ObjectId::objPauseControlsMenu).size(), 1u) << "Escape waits for the capture";
}

// Escape saves the bindings even unchanged and leaves a new pause menu,
// PLAY selected, where the screen stood.
TEST_F(PauseControls, EscapeSavesAndHandsBackToANewPauseMenu)
{
    TxFile::Delete(TxString("config:controls.dat"));
    gml::GMLInstance* screen = Open(0);
    Press(screen, kVkEscape);
    EXPECT_TRUE(Instances(ObjectId::objPauseControlsMenu).empty());
    const std::vector<gml::GMLInstance*> menus = Instances(ObjectId::objPauseMenu);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(Own(menus[0], VariableId::rest_x), 278);
    EXPECT_EQ(Own(menus[0], VariableId::selected_item), 0);
    EXPECT_TRUE(TxFile::Exists(TxString("config:controls.dat")));
}

// While capturing, the prompt follows the movement row's directions; any
// other entry shows its single prompt.
TEST_F(PauseControls, TheCapturePromptFollowsTheDirection)
{
    gml::GMLInstance* screen = Open(0);
    Set(screen, VariableId::editing, 1);
    Set(screen, VariableId::capture_part, 2);
    objPauseControlsMenu_Draw(screen, screen);
    EndFrame();
    EXPECT_EQ(Own(screen, VariableId::capture_part), 2) << "the movement row keeps its direction";
    Set(screen, VariableId::selected, 3);
    objPauseControlsMenu_Draw(screen, screen);
    EndFrame();
    EXPECT_EQ(Own(screen, VariableId::capture_part), 0);
    EXPECT_EQ(Own(screen, VariableId::i), 6) << "every row drawn";
}

}  // namespace
}  // namespace pausetest
