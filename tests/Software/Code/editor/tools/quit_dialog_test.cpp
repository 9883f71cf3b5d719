// The question window: its buttons sit in the last 20 pixels of the message
// area, 80 pixels apart and 72 wide, the gaps between them answer nothing;
// YES and NO go to the confirmations, CANCEL closes the window alone.
#include <gtest/gtest.h>

#include "tests/support/EditorRoom.h"
#include "Software/Code/editor/tools/EditorQuitDialog.h"
#include "runekiln/lib/input/InputManager.h"

namespace {

using namespace leveltest;

TEST(QuitDialog, ThePointerPicksAButtonOnlyInsideIt)
{
    // A 256 x 48 area centred in 1280 x 720: left 512, bottom 384.
    const struct {
        double x, y;
        int buttons, button;
    } cases[] = {
        {530, 374, 3, 0},  {610, 374, 3, 1},  {690, 374, 3, 2},  {690, 374, 1, -1}, {520, 374, 3, -1},
        {600, 374, 3, -1}, {592, 374, 3, -1}, {530, 364, 3, -1}, {530, 384, 3, -1}, {521, 383, 3, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qwv2::editor::dialog_button_at(c.x, c.y, 1280, 720, 256, 48, c.buttons), c.button)
            << c.x << ", " << c.y;
}

class QuitDialogAnswers : public EditorRoom {};

TEST_F(QuitDialogAnswers, YesAndNoGoToTheConfirmationsAndCancelOnlyCloses)
{
    struct Case {
        double button;
        bool walls_left;
    };
    // A CLEAR WALLS question: YES clears, NO and CANCEL keep the walls.
    for (const Case& c : {Case{1, true}, Case{2, true}, Case{0, false}}) {
        SCOPED_TRACE(c.button);
        create(64, 64, ObjectId::objWallHorizontalA);
        gml::GMLInstance* dialog = instance_of(create(0, 0, ObjectId::objEditorQuitDialog));
        objEditorQuitDialog_Create(dialog, nullptr);
        set(dialog, VariableId::confirm_group, 1);
        set(dialog, VariableId::confirm_entry, 1);
        set(dialog, VariableId::mode, c.button);
        objEditorQuitDialog_LeftPressed(dialog, nullptr);
        gml::events_update_instances(1.0);
        EXPECT_FALSE(exists(ObjectId::objEditorQuitDialog));
        EXPECT_EQ(exists(ObjectId::objWall), c.walls_left);
    }
    gml::GMLInstance* dialog = instance_of(create(0, 0, ObjectId::objEditorQuitDialog));
    objEditorQuitDialog_Create(dialog, nullptr);
    set(dialog, VariableId::mode, -1);
    objEditorQuitDialog_LeftPressed(dialog, nullptr);
    gml::events_update_instances(1.0);
    EXPECT_TRUE(exists(ObjectId::objEditorQuitDialog)) << "a press beside the buttons keeps the window";
}

}  // namespace
