// The editor's commands and the answers to their dialogs: every command
// opens its question or runs at once, save and load go through the file
// dialog and set level_path, and each answer does what it says, with the
// floor commands kept inside the floors that exist and the floor bound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/EditorRoom.h"
#include "Software/Code/editor/tools/EditorCommands.h"
#include "Software/Code/editor/tools/EditorConfirmations.h"
#include "Software/Code/editor/tools/LevelFileStore.h"
#include "catalogue/Globals.h"
#include "platform/dialogs/FileDialog.h"
#include "runekiln/lib/resources/TileBuiltins.h"

namespace {

using namespace leveltest;
using qwv2::catalogue::GlobalSlot;
using qwv2::editor::editor_text;

// Sends commands by group and entry through editor_command, and answers through
// editor_confirm_command, then checks the dialogs, the editor's fields and the files written. A
// command that needs consent only opens a dialog carrying its group and entry; the work is done
// when an answer comes back with the same pair. Answer 0 is YES and 1 is NO. File names come from
// a fixed provider instead of a real file dialog, so a test calls Choose before a step that asks
// for a name.
class EditorCommands : public EditorRoom {
protected:
    void TearDown() override
    {
        // The platform holds a bare pointer to the provider that provider_ owns. It is taken back
        // here, before the fixture's members are destroyed.
        platform::SetFileDialogProvider(nullptr);
        EditorRoom::TearDown();
    }
    // With cancel set, the next file dialog is answered as if the user had dismissed it. The
    // provider is kept in provider_ because it must outlive the dialogs, and so that a test can
    // look at the last request.
    void Choose(const char* path, bool cancel = false)
    {
        provider_ =
            std::make_unique<platform::FixedFileDialogProvider>(platform::WString(TxString(path).ToWide()), cancel);
        platform::SetFileDialogProvider(provider_.get());
    }
    gml::GMLInstance* Dialog() { return first_instance(ObjectId::objEditorQuitDialog); }
    // Not a plain read: it runs an instance update first, so that dialogs already destroyed are no
    // longer counted. Call it before Dialog() when an earlier dialog may just have closed.
    int Dialogs()
    {
        gml::events_update_instances(1.0);
        int count = 0;
        with_object(ObjectId::objEditorQuitDialog, [&count](gml::GMLInstance*) { ++count; });
        return count;
    }
    void CloseDialogs()
    {
        with_object(ObjectId::objEditorQuitDialog, [](gml::GMLInstance* d) { gml::instance_destroy(d); });
        gml::events_update_instances(1.0);
    }
    std::string Path() { return editor_text(slot(editor_, VariableId::level_path)); }
    // Counting by objWall takes in the kinds derived from it, such as the objWallHorizontalA that
    // the tests create.
    int Walls()
    {
        int count = 0;
        with_object(ObjectId::objWall, [&count](gml::GMLInstance*) { ++count; });
        return count;
    }
    // Plays a user's answer on a fresh dialog, without the command that would have asked. The
    // value is the extra number a question carries, such as the floor of a tab. Tests that answer
    // the same dialog twice call editor_confirm_command themselves.
    void Answer(double group, double entry, double answer, double value = 0)
    {
        gml::GMLInstance* dialog = instance_of(create(0, 0, ObjectId::objEditorQuitDialog));
        editor_confirm_command(dialog, group, entry, answer, value);
        gml::events_update_instances(1.0);
    }

    std::unique_ptr<platform::FixedFileDialogProvider> provider_;
};

TEST_F(EditorCommands, EachCommandOpensItsQuestionOrNotice)
{
    struct Case {
        double group, entry;
        const char* message;  // nullptr: no dialog
        bool notice;
    };
    const Case cases[] = {
        {0, 0, "UNSAVED CHANGES WILL BE LOST!#DO YOU WANT TO SAVE NOW?", false},
        {0, 4, "UNSAVED CHANGES WILL BE LOST!#ARE YOU SURE YOU WANT TO QUIT?", false},
        {1, 0, "ARE YOU SURE YOU WANT TO#CLEAR ALL TILES?", false},
        {1, 1, "ARE YOU SURE YOU WANT TO#CLEAR ALL WALLS?", false},
        {1, 2, "ARE YOU SURE YOU WANT TO#CLEAR ALL OBJECTS?", false},
        {1, 3, "ARE YOU SURE YOU WANT TO#CLEAR ALL ENEMIES?", false},
        {1, 4, nullptr, false},
        {2, 0, "SAVE CHANGES TO CURRENT FLOOR?", false},
        {2, 1, "SAVE CHANGES TO CURRENT FLOOR?", false},
        {2, 2, "SAVE CHANGES TO CURRENT FLOOR?", false},
        {2, 3, "Start floor has been set!", true},
        {3, 0, "WARNING!##SWITCHING PLAYER CHARACTER WILL#ERASE ALL EXISTING ENEMIES#FROM LEVEL!##PROCEED ANYWAY?",
         false},
        {3, 1, nullptr, false},
        {4, 1, nullptr, false},
        {10, 1, "DO YOU WANT TO COPY A PART OF#THE CURRENT FLOOR?#(GOOD FOR STAIRS ETC.)", false},
        {7, 0, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << ", " << c.entry);
        editor_command(editor_, c.group, c.entry, 0);
        if (c.message == nullptr) {
            EXPECT_EQ(Dialogs(), 0);
            continue;
        }
        ASSERT_EQ(Dialogs(), 1);
        gml::GMLInstance* dialog = Dialog();
        // The editor keeps the id of the dialog it has just opened in new_id.
        EXPECT_EQ(get(editor_, VariableId::new_id), dialog->id);
        EXPECT_EQ(editor_text(slot(dialog, VariableId::message)), c.message);
        // A notice has no answer to act on, so its group and entry are -1, which matches no
        // command; a question keeps the pair that its answer will be sent back with.
        EXPECT_EQ(get(dialog, VariableId::confirm_group), c.notice ? -1 : c.group);
        EXPECT_EQ(get(dialog, VariableId::confirm_entry), c.notice ? -1 : c.entry);
        if (c.notice) {
            EXPECT_EQ(get(dialog, VariableId::item_count), 1);
            EXPECT_EQ(editor_text(gml::value_element_get(slot(dialog, VariableId::item_label), 0)), "OKAY");
        }
        CloseDialogs();
    }
    editor_command(editor_, 10, 0, 3);
    ASSERT_EQ(Dialogs(), 1);
    EXPECT_EQ(get(Dialog(), VariableId::confirm_value), 3) << "a floor tab records its floor";
    CloseDialogs();

    editor_command(editor_, 4, 0, 0);
    // Searching backwards from position 0 can match only at the start, so this checks the opening
    // words and leaves the rest of the text free.
    EXPECT_EQ(editor_text(slot(Dialog(), VariableId::message)).rfind("QUILLWAVE EDITOR##QUILLWAVE EDITOR allows", 0),
              0u);
    CloseDialogs();

    set(editor_, VariableId::show_grid, -1);
    // A grid value of -1 counts as hidden: the first toggle gives 1, and the next gives 0, not -1.
    editor_command(editor_, 3, 2, 0);
    EXPECT_EQ(get(editor_, VariableId::show_grid), 1);
    editor_command(editor_, 3, 2, 0);
    EXPECT_EQ(get(editor_, VariableId::show_grid), 0);
}

TEST_F(EditorCommands, TheRunLevelCheckNamesWhatIsMissing)
{
    // Character 3 needs a player figure; character 0 a vehicle; 8 both.
    for (uint32_t c = 0; c < 9; ++c) {
        gml::value_set_real(gml::value_element(slot(editor_, VariableId::player), c), c == 3 || c == 8 ? 533 : -1);
        gml::value_set_real(gml::value_element(slot(editor_, VariableId::vehicle), c), c == 0 || c == 8 ? 392 : -1);
    }
    struct Case {
        double character;
        const char* message;  // nullptr: the check passes
    };
    // Character 8 has both slots filled and gets both lines, the player's first. Character 5 has
    // -1 in both, so it needs no marker and passes in an empty room.
    const Case cases[] = {
        {8, "CAN'T RUN LEVEL!#-No player object detected!#-No player vehicle detected!"},
        {3, "CAN'T RUN LEVEL!#-No player object detected!"},
        {0, "CAN'T RUN LEVEL!#-No player vehicle detected!"},
        {5, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        set_global(GlobalSlot::level_character, c.character);
        editor_command(editor_, 0, 3, 0);
        if (c.message == nullptr) {
            EXPECT_EQ(Dialogs(), 0);
            continue;
        }
        ASSERT_EQ(Dialogs(), 1);
        EXPECT_EQ(editor_text(slot(Dialog(), VariableId::message)), c.message);
        CloseDialogs();
    }
    // One marker of each kind meets both needs, so character 8, the one that failed on two counts
    // above, now passes.
    create(0, 0, ObjectId::objEditorPlayerMarker);
    create(0, 0, ObjectId::objEditorStartMarker);
    set_global(GlobalSlot::level_character, 8);
    editor_command(editor_, 0, 3, 0);
    EXPECT_EQ(Dialogs(), 0);
}

TEST_F(EditorCommands, SaveAndLoadGoThroughTheFileDialog)
{
    gml::value_set_string(global(GlobalSlot::level_name), TxString("UNTITLED"));
    create(64, 64, ObjectId::objWallHorizontalA);
    Choose("", true);
    editor_command(editor_, 0, 1, 0);
    EXPECT_EQ(Path(), "");
    EXPECT_FALSE(Exists(System("UNTITLED.qwv")));
    // The name offered in the dialog is the level's name with the extension added, and the request
    // is recorded even though the dialog was cancelled.
    EXPECT_EQ(TxString(provider_->LastRequest().initialName).ToStdString(), "UNTITLED.qwv");

    Choose("MINE.qwv");
    editor_command(editor_, 0, 1, 0);
    EXPECT_EQ(Path(), "MINE.qwv");
    EXPECT_TRUE(Exists(System("MINE.qwv")));
    // The floor number goes between the level's name and the extension. The second and third lines
    // are the position of the wall created above.
    EXPECT_EQ(Read(System("MINE_0.wll")), "7\n64\n64\n-1\n0\n");

    // Loading opens floor 0 of the chosen level.
    gml::value_set_string(slot(editor_, VariableId::level_path), TxString(""));
    set(editor_, VariableId::current_floor, 2);
    // The path was emptied and the floor set to 2 so that the checks below can only pass if
    // loading sets both. One wall, not two, shows that loading replaces what was in the room.
    editor_command(editor_, 0, 2, 0);
    EXPECT_EQ(Path(), "MINE.qwv");
    EXPECT_EQ(get(editor_, VariableId::current_floor), 0);
    EXPECT_EQ(Walls(), 1);

    // A damaged level is refused: the level and its path stay.
    Write(System("BROKEN.qwv"), "BROKEN\n0\n0\n0\n0");
    // The record stops after two lines, where the one saved above has five. The wall still being
    // there afterwards means the files must be checked before the room is cleared.
    Write(System("BROKEN_0.wll"), "7\n64\n");
    Choose("BROKEN.qwv");
    editor_command(editor_, 0, 2, 0);
    EXPECT_EQ(Path(), "MINE.qwv");
    EXPECT_EQ(Walls(), 1);
}

TEST_F(EditorCommands, ClearingAnswersTakeOnlyTheirKind)
{
    struct Case {
        double entry;
        ObjectId kept_out;
    };
    const Case cases[] = {
        {1, ObjectId::objWall}, {2, ObjectId::objEditorObjectMarker}, {3, ObjectId::objEditorEnemyMarker}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        for (ObjectId o :
             {ObjectId::objWallHorizontalA, ObjectId::objEditorObjectMarker, ObjectId::objEditorEnemyMarker})
            create(0, 0, o);
        // NO comes first because it must leave something for the YES below to remove.
        Answer(1, c.entry, 1);
        EXPECT_TRUE(exists(c.kept_out)) << "NO keeps everything";
        Answer(1, c.entry, 0);
        EXPECT_FALSE(exists(c.kept_out));
        EXPECT_EQ(Dialogs(), 0);
    }
    Value tile;
    // Adds a 16 by 16 tile at depth 1001 and keeps its id in tile, so that its removal can be
    // checked by id after the YES to clearing tiles.
    gml::tile_add(tile.out(), Value(2), Value(0), Value(0), Value(16), Value(16), Value(0), Value(0), Value(1001));
    Answer(1, 0, 0);
    Value found;
    gml::tile_exists(found.out(), tile);
    EXPECT_EQ(found.Number(), 0);
}

TEST_F(EditorCommands, ANewLevelSavesFirstOnlyWhenANameIsGiven)
{
    create(64, 64, ObjectId::objWallHorizontalA);
    Choose("", true);
    gml::GMLInstance* dialog = instance_of(create(0, 0, ObjectId::objEditorQuitDialog));
    // Called directly, not through Answer, because this same dialog has to survive the cancelled
    // name and take the second YES below.
    editor_confirm_command(dialog, 0, 0, 0, 0);
    EXPECT_EQ(Dialogs(), 1) << "a cancelled name keeps the question open";
    EXPECT_EQ(Walls(), 1);

    Choose("KEEP.qwv");
    editor_confirm_command(dialog, 0, 0, 0, 0);
    EXPECT_EQ(Dialogs(), 0);
    // The wall is in the file although the room is empty by now, so the save has to come before
    // the clearing.
    EXPECT_EQ(Read(System("KEEP_0.wll")), "7\n64\n64\n-1\n0\n");
    EXPECT_EQ(Walls(), 0);
    EXPECT_EQ(Path(), "") << "the new level asks for its own name";
    EXPECT_TRUE(exists(ObjectId::objEditorLevelSettings));
}

TEST_F(EditorCommands, FloorAnswersStayInsideTheLevelsFloors)
{
    // A level of floors 0 to 2, floor 1 shown.
    Choose("TOWER.qwv");
    // With a path already set, the saves below go straight to the TOWER files and need no file
    // dialog.
    gml::value_set_string(slot(editor_, VariableId::level_path), TxString("TOWER.qwv"));
    set(editor_, VariableId::top_floor, 2);
    set(editor_, VariableId::current_floor, 1);
    create(0, 0, ObjectId::objWallHorizontalA);

    // Adding a floor while floor 1 is shown: the new floor is 3, and
    // floor 2's files are never taken over.
    Answer(2, 0, 0);
    ASSERT_EQ(Dialogs(), 1) << "YES saves, then asks whether to copy a part";
    EXPECT_EQ(get(Dialog(), VariableId::confirm_group), 10);
    CloseDialogs();
    // NO to copying a part still adds the floor. Its number comes from top_floor, 2 + 1 = 3;
    // counting from the floor shown would give 1 + 1 = 2, a floor that already exists.
    Answer(10, 1, 1);
    EXPECT_EQ(get(editor_, VariableId::top_floor), 3);
    EXPECT_EQ(get(editor_, VariableId::current_floor), 3);
    EXPECT_TRUE(Exists(System("TOWER_1.wll")));

    // Going up from the top floor: YES keeps the question, NO closes it.
    gml::GMLInstance* dialog = instance_of(create(0, 0, ObjectId::objEditorQuitDialog));
    // The same dialog takes both answers: after YES it must still be open, and only NO removes it.
    // Neither answer moves the editor off floor 3.
    editor_confirm_command(dialog, 2, 1, 0, 0);
    EXPECT_EQ(Dialogs(), 1);
    editor_confirm_command(dialog, 2, 1, 1, 0);
    EXPECT_EQ(Dialogs(), 0);
    EXPECT_EQ(get(editor_, VariableId::current_floor), 3);

    // Going down with NO loads floor 2 (no files: an empty floor).
    Answer(2, 2, 1);
    EXPECT_EQ(get(editor_, VariableId::current_floor), 2);

    // At the bound of seven floors neither answer adds one.
    set(editor_, VariableId::top_floor, 6);
    for (double answer : {0.0, 1.0}) {
        // Answer creates a dialog of its own, so the count of 0 below shows both that it was
        // closed and that no question about copying followed.
        Answer(2, 0, answer);
        // The question stays unasked: no floor can be added.
        EXPECT_EQ(Dialogs(), 0);
        EXPECT_EQ(get(editor_, VariableId::top_floor), 6) << answer;
    }
}

TEST_F(EditorCommands, AFloorTabOnANeverSavedLevelAsksForANameFirst)
{
    create(0, 0, ObjectId::objWallHorizontalA);
    Choose("", true);
    gml::GMLInstance* dialog = instance_of(create(0, 0, ObjectId::objEditorQuitDialog));
    // The answer is NO to saving, yet a name is still asked for, because the level has no path to
    // keep its floors under. Cancelling leaves the floor, the wall and the dialog as they were.
    editor_confirm_command(dialog, 10, 0, 1, 2);
    EXPECT_EQ(Dialogs(), 1) << "no name, no switch";
    EXPECT_EQ(get(editor_, VariableId::current_floor), 0);
    EXPECT_EQ(Walls(), 1);

    Choose("FRESH.qwv");
    // With a name given, the order is save, then switch: floor 0 is written to FRESH_0.wll and
    // only then does the editor move to floor 2, the value passed last.
    editor_confirm_command(dialog, 10, 0, 1, 2);
    EXPECT_EQ(Dialogs(), 0);
    EXPECT_EQ(get(editor_, VariableId::current_floor), 2);
    EXPECT_EQ(Path(), "FRESH.qwv");
    EXPECT_TRUE(Exists(System("FRESH_0.wll"))) << "the floor shown was saved under the name given";
}

TEST_F(EditorCommands, ARefusedFloorLeavesTheEditorOnTheFloorItShows)
{
    gml::value_set_string(slot(editor_, VariableId::level_path), TxString("TOWER.qwv"));
    set(editor_, VariableId::top_floor, 2);
    set(editor_, VariableId::current_floor, 1);
    create(0, 0, ObjectId::objWallHorizontalA);
    // The third line holds letters where the saved wall records have a number, which is enough for
    // the floor to be refused. A floor with no file at all is different: it opens empty.
    const std::string refused = "7\n64\nabc\n5\n0\n";
    Write(System("TOWER_2.wll"), refused);

    Answer(10, 0, 1, 2);  // floor tab 2, without saving
    EXPECT_EQ(get(editor_, VariableId::current_floor), 1);
    EXPECT_EQ(Walls(), 1);
    // Saving now writes floor 1, and floor 2's file stays as it was.
    Answer(2, 1, 1);  // up a floor, without saving: refused again
    EXPECT_EQ(get(editor_, VariableId::current_floor), 1);
    // The save writes to the file of current_floor. Had a refused switch left that at 2, floor 1's
    // wall would now overwrite TOWER_2.wll, which the comparison below would catch. The name is
    // passed without the extension.
    level_save(editor_, "TOWER");
    EXPECT_EQ(Read(System("TOWER_2.wll")), refused);
    EXPECT_TRUE(Exists(System("TOWER_1.wll")));
}

}  // namespace
