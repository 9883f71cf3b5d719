/*
 * Calls the script-facing file builtins the way a script would, with Value arguments and a result
 * slot, and compares their answers with what StorageWorld finds on the disk. Handles travel
 * between the calls as plain script numbers, so much of the checking is about what happens when
 * such a number is stale, missing or of another type. The save manager's buffers are covered too,
 * since they answer for files of the same name. A Value that already holds something is passed as
 * a result slot again through out().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "StorageWorld.h"
#include "runekiln/lib/builtins/FileBuiltins.h"
#include "runekiln/lib/builtins/SaveBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/storage/RKSaveManager.h"

namespace {

using namespace gml;
using storagetest::StorageWorld;

using script::Value;

// A new world for each test means an empty handle table, which is why a test can count on its
// first open taking slot 0.
class FileBuiltinsTest : public ::testing::Test {
protected:
    StorageWorld world_;
};

TEST_F(FileBuiltinsTest, WriteThenReadTextFile)
{
    Value handle;
    file_text_open_write(handle.get(), Value("\\notes.txt"));
    Value r;
    file_text_write_string(r.out(), handle.get(), Value("first"));
    file_text_writeln(r.out(), handle.get());
    file_text_write_string(r.out(), handle.get(), Value(42.0));
    file_text_close(r.out(), handle.get());
    // The leading backslash of the script's name is dropped, the line end is a bare LF, and the
    // number 42.0 is written without a fraction.
    EXPECT_EQ(StorageWorld::Read(world_.Save("notes.txt")), "first\n42");

    file_text_open_read(handle.out(), Value("\\notes.txt"));
    std::vector<std::string> lines;
    Value eof;
    // The guard bounds the loop should the end never be reported. Two rounds are expected, "first"
    // and then "42", and the third check finds the end.
    for (int guard = 0; guard < 10; ++guard) {
        file_text_eof(eof.out(), handle.get());
        if (eof.Number() == 1.0) break;
        Value line;
        file_text_read_string(line.get(), handle.get());
        lines.push_back(line.Text());
        // Reading a string stops before the line end, so this call has to step over it before the
        // next read.
        file_text_readln(r.out(), handle.get());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "42"}));
    file_text_close(r.out(), handle.get());
    file_text_eof(eof.out(), handle.get());
    EXPECT_EQ(eof.Number(), 0.0);  // a freed handle is no handle
}

// Opening a missing file still answers with a number, not Undefined, so a script's loop on the
// end-of-file check stops at once instead of running on an invalid handle.
TEST_F(FileBuiltinsTest, MissingFileHandleEndsReadLoopsAndFreesItsSlot)
{
    Value handle;
    file_text_open_read(handle.get(), Value("absent"));
    ASSERT_EQ(handle.Tag(), ValueTag::Real);
    Value eof;
    file_text_eof(eof.get(), handle.get());
    EXPECT_EQ(eof.Number(), 1.0);
    Value line;
    file_text_read_string(line.get(), handle.get());
    EXPECT_EQ(line.Text(), "");
    Value r;
    file_text_close(r.get(), handle.get());
    EXPECT_EQ(HandleRegistry::Instance()->TextFiles().Get(static_cast<int32_t>(handle.Number())), nullptr);

    // Sixteen more opens all get a slot: the failed one did not keep any.
    StorageWorld::Write(world_.Save("empty"), "");
    std::vector<double> handles;
    for (int i = 0; i < 16; ++i) {
        Value h;
        file_text_open_read(h.get(), Value("empty"));
        ASSERT_EQ(h.Tag(), ValueTag::Real) << i;
        handles.push_back(h.Number());
        file_text_eof(eof.out(), h.get());
        EXPECT_EQ(eof.Number(), 1.0);  // an empty file that opened is at its end
    }
    // The table has sixteen slots, all taken by now, and a full table is what turns the answer
    // into Undefined.
    Value extra;
    file_text_open_read(extra.get(), Value("empty"));
    EXPECT_EQ(extra.Tag(), ValueTag::Undefined);
    for (double h : handles) file_text_close(r.out(), Value(h));
}

// A failed open answers Undefined; writing, reading or closing through it
// leaves the file that holds slot 0 alone.
TEST_F(FileBuiltinsTest, AFailedOpensHandleReachesNoOtherFile)
{
    Value first;
    file_text_open_write(first.get(), Value("kept.txt"));
    ASSERT_EQ(first.Tag(), ValueTag::Real);
    ASSERT_EQ(first.Number(), 0.0) << "the fixture's first open takes slot 0";
    // Slot 0 and fifteen fillers use up all sixteen slots, so the next open must fail.
    std::vector<double> handles{first.Number()};
    for (int i = 1; i < 16; ++i) {
        Value h;
        file_text_open_write(h.get(), Value("filler" + std::to_string(i)));
        ASSERT_EQ(h.Tag(), ValueTag::Real) << i;
        handles.push_back(h.Number());
    }
    Value failed;
    file_text_open_write(failed.get(), Value("one.too.many"));
    ASSERT_EQ(failed.Tag(), ValueTag::Undefined);
    // Three values that are no handle: the failed open's answer, a Value never assigned, and the
    // text "0", which would reach slot 0 if it were converted to a number.
    Value undefined, zeroText("0");
    const GMLValue* notHandles[] = {failed.get(), undefined.get(), zeroText.get()};
    Value r;
    for (const GMLValue* handle : notHandles) {
        file_text_write_string(r.out(), handle, Value("stray"));
        file_text_writeln(r.out(), handle);
        file_text_close(r.out(), handle);
    }
    // Written after the stray calls: a stray close would lose this text, and a stray write would
    // put "stray" in front of it.
    file_text_write_string(r.out(), first.get(), Value("mine"));
    for (double h : handles) file_text_close(r.out(), Value(h));
    EXPECT_EQ(StorageWorld::Read(world_.Save("kept.txt")), "mine") << "slot 0's file kept open and untouched";
}

TEST_F(FileBuiltinsTest, SaveBuffersStandInForFiles)
{
    RKSaveManager& saves = *RKSaveManager::Instance();
    ASSERT_TRUE(saves.CreateBuffer(TxString("tempsave"), 64));
    Value r;
    // Creating the buffer is not enough for the file to exist; its present flag decides.
    file_exists(r.get(), Value("tempsave"));
    EXPECT_EQ(r.Number(), 0.0);
    saves.GetBuffer(TxString("tempsave"))->present = 1;  // what a state save does
    file_exists(r.out(), Value("tempsave"));
    EXPECT_EQ(r.Number(), 1.0);
    // A disk file of the same name is planted to show that the buffer takes precedence. After the
    // delete the name counts as absent although both the disk file and the buffer are still there.
    StorageWorld::Write(world_.Save("tempsave"), "disk");
    file_delete(r.out(), Value("tempsave"));
    file_exists(r.out(), Value("tempsave"));
    EXPECT_EQ(r.Number(), 0.0);
    EXPECT_TRUE(saves.HasBuffer(TxString("tempsave")));
    EXPECT_TRUE(StorageWorld::Exists(world_.Save("tempsave")));  // never touched

    StorageWorld::Write(world_.Save("player"), "p");
    file_exists(r.out(), Value("\\player"));
    EXPECT_EQ(r.Number(), 1.0);
    // This file lies one level above the save folder, exactly where "../outside" would lead, so
    // the refusals below are not just misses.
    StorageWorld::Write(world_.Root() + "/outside", "o");
    file_exists(r.out(), Value("../outside"));
    EXPECT_EQ(r.Number(), 0.0);
    file_delete(r.out(), Value("../outside"));
    EXPECT_TRUE(StorageWorld::Exists(world_.Root() + "/outside"));
}

TEST_F(FileBuiltinsTest, DirectoriesAndFileIteration)
{
    Value r;
    // With no search begun, asking for the next name gives the empty string that also ends a
    // search.
    file_find_reset();
    file_find_next(r.get());
    EXPECT_EQ(r.Text(), "");

    // Neither folder exists yet, so one call has to make both levels, taking backslashes as
    // separators.
    directory_create(r.out(), Value("\\levels\\mine"));
    directory_exists(r.out(), Value("\\levels\\mine"));
    EXPECT_EQ(r.Number(), 1.0);
    EXPECT_TRUE(StorageWorld::Exists(world_.Save("levels/mine")));
    directory_create(r.out(), Value("..\\up"));
    EXPECT_FALSE(StorageWorld::Exists(world_.Root() + "/up"));

    StorageWorld::Write(world_.Save("levels/a.qwv"), "");
    StorageWorld::Write(world_.Save("levels/b.qwv"), "");
    StorageWorld::Write(world_.Save("levels/c.txt"), "");
    std::vector<std::string> names;
    // The mask leaves out c.txt, and the names come back without their folder. The size limit in
    // the loop stops a search that never ends, and the sort is needed because a folder's listing
    // has no fixed order.
    file_find_first(r.out(), Value("savedata:\\levels\\*.qwv"), Value(0.0));
    while (!r.Text().empty() && names.size() < 5) {
        names.push_back(r.Text());
        file_find_next(r.out());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.qwv", "b.qwv"}));
    file_find_reset();
}

}  // namespace
