// The in-window file chooser: the pick stays among the rows shown as Up and
// Down move it through a long list, the wheel scrolls the list within its
// ends, a click picks a row or answers OK or CANCEL, typing takes letters
// (as capitals), digits, space, "-", "_" and ".", and the name chosen ends
// in ".qwv" for a save.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Software/Code/program/FileChooser.h"
#include "runekiln/lib/input/InputManager.h"

namespace {

// Numbers below 10 get a leading zero, so up to 99 the names sort as text in the same order as
// their numbers: LEVEL09 comes before LEVEL10. A count of 0 gives an empty list.
std::vector<std::string> levels(int count)
{
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i)
        names.push_back("LEVEL" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".qwv");
    return names;
}

// The rows shown are the half-open range from First to First + Shown, so with First 5 and 14 rows
// the picks 5 to 18 count as in view. A pick of -1, meaning none, fails the lower bound.
bool in_view(const FileChooser& c) { return c.Pick() >= c.First() && c.Pick() < c.First() + c.Shown(); }

TEST(FileChooser, ThePickStaysAmongTheRowsShown)
{
    FileChooser chooser(levels(19), "UNTITLED.qwv", false);
    ASSERT_EQ(chooser.Shown(), FileChooser::kRowsShown) << "19 files, 14 rows";
    // The first Down goes from no pick to file 0, and the nineteenth reaches file 18. The
    // twentieth has nowhere to go, so min(20, 19) - 1 expects 18 once more rather than a wrap to
    // the top.
    for (int down = 1; down <= 20; ++down) {
        chooser.Move(1);
        const int picked = std::min(down, 19) - 1;
        ASSERT_EQ(chooser.Pick(), picked);
        EXPECT_TRUE(in_view(chooser)) << "after " << down << " Down";
        EXPECT_EQ(chooser.Name(), levels(19)[static_cast<size_t>(picked)]) << "the name takes the picked file";
    }
    EXPECT_EQ(chooser.First(), 5) << "the last row shows the last file";
    // Eighteen of these moves bring the pick from 18 to 0. The two left over must stay there and
    // not fall to -1, which would mean no pick.
    for (int up = 1; up <= 20; ++up) {
        chooser.Move(-1);
        EXPECT_TRUE(in_view(chooser)) << "after " << up << " Up";
    }
    EXPECT_EQ(chooser.Pick(), 0);
    EXPECT_EQ(chooser.First(), 0);

    FileChooser fresh(levels(19), "", false);
    fresh.Move(-1);
    EXPECT_EQ(fresh.Pick(), 0) << "Up without a pick picks the first file";
    FileChooser empty({}, "MINE", true);
    empty.Move(1);
    EXPECT_EQ(empty.Pick(), -1);
    EXPECT_EQ(empty.Name(), "MINE") << "an empty folder keeps the name";
}

TEST(FileChooser, TheWheelScrollsTheListWithinItsEnds)
{
    // The largest first row is files minus rows, and never below 0: 19 files allow 5, while 14 or
    // none allow only 0. Turns add up and are held at the ends, so {3, 3} stops at 5 instead of 6,
    // and {3, -1} ends at 2.
    const struct {
        int files;
        std::vector<int> turns;
        int first;
    } cases[] = {
        {19, {3}, 3}, {19, {3, 3}, 5}, {19, {100}, 5}, {19, {3, -1}, 2}, {19, {-3}, 0}, {14, {3}, 0}, {0, {3}, 0},
    };
    for (const auto& c : cases) {
        FileChooser chooser(levels(c.files), "", false);
        // A pick is made before the wheel turns, so a scroll that dragged the pick along would
        // show. Over an empty list this Down picks nothing and the pick stays -1.
        chooser.Move(1);
        for (int turn : c.turns) chooser.Scroll(turn);
        EXPECT_EQ(chooser.First(), c.first) << c.files << " files, " << c.turns.size() << " turns";
        EXPECT_EQ(chooser.Pick(), c.files > 0 ? 0 : -1) << "the wheel leaves the pick";
        EXPECT_EQ(chooser.Shown(), std::min(c.files, FileChooser::kRowsShown));
    }
    // A Down after the wheel took the pick out of view brings it back.
    FileChooser chooser(levels(19), "", false);
    chooser.Move(1);
    // Rows 5 to 18 are now shown while the pick is still 0. The Down counts from the pick, not
    // from the top row, and gives 1, so the list has to scroll back up to show it.
    chooser.Scroll(5);
    chooser.Move(1);
    EXPECT_EQ(chooser.Pick(), 1);
    EXPECT_TRUE(in_view(chooser));
}

TEST(FileChooser, AClickPicksARowOrAnswers)
{
    // Rows are 20 apart and row0 lies 10 below the top of the first, so adding multiples of 20
    // lands in the middle of a row and clear of its edges.
    const double rowX = 400, row0 = FileChooser::RowTop(0) + 10;
    // The file picked is the row clicked plus the first row shown: row 0 after a scroll of 4 is
    // file 4. Edges belong to no row, so a click exactly on RowTop(1) or on kListLeft picks
    // nothing. OK and CANCEL answer without making a pick.
    const struct {
        const char* what;
        double x, y;
        int scroll;
        FileChooser::Click answer;
        int pick;
    } cases[] = {
        {"the first row", rowX, row0, 0, FileChooser::Click::Nothing, 0},
        {"the fourth row", rowX, row0 + 60, 0, FileChooser::Click::Nothing, 3},
        {"the first row, scrolled", rowX, row0, 4, FileChooser::Click::Nothing, 4},
        {"the last row shown", rowX, row0 + 13 * 20, 0, FileChooser::Click::Nothing, 13},
        {"the edge between two rows", rowX, FileChooser::RowTop(1), 0, FileChooser::Click::Nothing, -1},
        {"below the rows", rowX, row0 + 14 * 20, 0, FileChooser::Click::Nothing, -1},
        {"left of the rows", FileChooser::kListLeft, row0, 0, FileChooser::Click::Nothing, -1},
        {"the name line", rowX, 210, 0, FileChooser::Click::Nothing, -1},
        {"OK", 750, 538, 0, FileChooser::Click::Choose, -1},
        {"CANCEL", 880, 538, 0, FileChooser::Click::Cancel, -1},
        {"the gap between the buttons", 810, 538, 0, FileChooser::Click::Nothing, -1},
    };
    for (const auto& c : cases) {
        // Each case gets its own chooser, since a pick made by one click would otherwise remain
        // for the next. The name MINE shows whether the click replaced it with a file's name.
        FileChooser chooser(levels(19), "MINE", true);
        chooser.Scroll(c.scroll);
        EXPECT_EQ(chooser.ClickAt(c.x, c.y), c.answer) << c.what;
        EXPECT_EQ(chooser.Pick(), c.pick) << c.what;
        EXPECT_EQ(chooser.Name(), c.pick < 0 ? "MINE" : levels(19)[static_cast<size_t>(c.pick)]) << c.what;
    }
    // With three files the sixth row is still inside the list's area but has no file, so being
    // within the 14 rows is not enough for a pick.
    FileChooser few(levels(3), "", false);
    EXPECT_EQ(few.ClickAt(rowX, row0 + 5 * 20), FileChooser::Click::Nothing);
    EXPECT_EQ(few.Pick(), -1) << "no file under a row past the last";
}

// The characters the runtime's key table gives each key, as the chooser's
// loop looks them up.
char typed(int32_t engineKey, bool shift)
{
    const gml::InputManager keys;
    return chooser_character(gml::InputManager::RuntimeKeyAt(keys.ToKeyCode(engineKey)), shift);
}

TEST(FileChooser, TypingTakesLettersDigitsSpaceDashUnderscoreAndPeriod)
{
    // A 0 means the key types nothing. Shift turns 125 from a dash into an underscore, makes no
    // difference to a letter, and leaves the digit 7 and the period key 190 without a character.
    const struct {
        int32_t key;
        bool shift;
        char c;
    } keys[] = {
        {'A', false, 'A'}, {'A', true, 'A'},  {'Z', false, 'Z'}, {'7', false, '7'}, {'7', true, 0},
        {31, false, ' '},  {125, false, '-'}, {125, true, '_'},  {190, false, '.'}, {190, true, 0},
        {109, false, '-'}, {108, false, '.'}, {96, false, '0'},  {191, false, 0},   {191, true, 0},
        {186, false, 0},   {220, false, 0},   {13, false, 0},    {7, false, 0},     {27, false, 0},
    };
    for (const auto& k : keys) EXPECT_EQ(typed(k.key, k.shift), k.c) << k.key << (k.shift ? " with Shift" : "");

    // a, Shift+minus, the underscore key (Shift+minus), b, period, c, minus, d.
    FileChooser chooser({}, "", true);
    const struct {
        int32_t key;
        bool shift;
    } presses[] = {{'A', false}, {125, true},  {125, true},  {'B', false},
                   {190, false}, {'C', false}, {125, false}, {'D', false}};
    for (const auto& p : presses) chooser.Type(typed(p.key, p.shift));
    EXPECT_EQ(chooser.Name(), "A__B.C-D");
    // The periods inside a name are not taken for its extension: ".C-D" is not ".qwv", so the
    // save's ending is still added.
    EXPECT_EQ(chooser.Answer(), "A__B.C-D.qwv");

    FileChooser full({}, "", true);
    for (int i = 0; i < 70; ++i) full.Type('X');
    EXPECT_EQ(full.Name().size(), FileChooser::kNameLimit);
    full.Type(0);
    EXPECT_EQ(full.Name().size(), FileChooser::kNameLimit);
    // Three erasures leave "UNTITLED.", and typing makes it "UNTITLED.QWV". The answer must
    // recognise that ending whatever its case and write it small, not add a second one. The 20
    // erasures after that outnumber the 12 characters, so erasing an empty name has to be
    // harmless.
    FileChooser proposed({}, "UNTITLED.qwv", true);
    for (int i = 0; i < 3; ++i) proposed.Erase();
    for (char c : std::string("QWV")) proposed.Type(c);
    EXPECT_EQ(proposed.Answer(), "UNTITLED.qwv") << "the extension typed again in capitals";
    for (int i = 0; i < 20; ++i) proposed.Erase();
    EXPECT_EQ(proposed.Name(), "");
    EXPECT_EQ(proposed.Answer(), "") << "an empty name chooses nothing";
}

TEST(FileChooser, TheNameChosenAndTheFilesOffered)
{
    // Only a save adds the ending, but a capital ending is made small for a load too. "Q" is
    // shorter than the ending itself, so a comparison of the last four characters must allow for
    // short names. An empty name stays empty even for a save.
    const struct {
        const char* typed;
        bool save;
        const char* chosen;
    } names[] = {
        {"", true, ""},
        {"", false, ""},
        {"MINE", true, "MINE.qwv"},
        {"MINE", false, "MINE"},
        {"MINE.qwv", true, "MINE.qwv"},
        {"MINE.QWV", true, "MINE.qwv"},
        {"MINE.QWV", false, "MINE.qwv"},
        {"A.B", true, "A.B.qwv"},
        {"Q", true, "Q.qwv"},
    };
    for (const auto& n : names)
        EXPECT_EQ(chosen_level_file(n.typed, n.save), n.chosen) << n.typed << (n.save ? " saved" : " loaded");
    // A file is offered when its name ends in ".qwv" and has something before it, which drops
    // ".qwv" and "c.qwv.bak". The order is by character code, so "A.qwv" comes before "a.qwv".
    EXPECT_EQ(level_files_in({"b.qwv", "notes.txt", ".qwv", "a.qwv", "c.qwv.bak", "A.qwv"}),
              (std::vector<std::string>{"A.qwv", "a.qwv", "b.qwv"}));
}

}  // namespace
