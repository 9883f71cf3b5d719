/*
 * Checks the sixteen-slot table of open files directly: how slots are handed out, what a failed
 * open leaves behind, how lines are split and which folder a name leads to. Open() keeps two
 * failures apart, -1 for a full table and a reserved but closed slot for a file that did not open.
 * The whole-file reader and writer are included because they borrow a slot for the length of one
 * call.
 */
#include <gtest/gtest.h>

#include <string>

#include "StorageWorld.h"
#include "runekiln/lib/containers/MemoryReader.h"
#include "runekiln/lib/containers/MemoryWriter.h"
#include "runekiln/lib/storage/FileHandleTable.h"
#include "runekiln/lib/storage/MountPath.h"

namespace {

using gml::FileHandle;
using gml::FileHandleTable;
using storagetest::StorageWorld;

class FileHandleTableTest : public ::testing::Test {
protected:
    // world_ must stay declared before table_: members are built in this order, and the reference
    // is taken from the Instance() that the world's runtime has started.
    StorageWorld world_;
    FileHandleTable& table_ = *FileHandleTable::Instance();
};

TEST_F(FileHandleTableTest, SlotsAreTakenRoundRobinAndRunOut)
{
    StorageWorld::Write(world_.Save("data"), "x");
    for (int i = 0; i < 3; ++i) ASSERT_EQ(table_.Open(TxString("data"), 0), i);
    // Slot 0 freed, cursor at 3: the next open takes 3 and leaves the cursor at 4.
    table_.Close(0);
    ASSERT_EQ(table_.Open(TxString("data"), 0), 3);
    EXPECT_EQ(table_.Cursor(), 4);

    // Slots 4 to 15 follow the cursor, which then wraps round to the slot freed earlier.
    for (int i = 4; i < 16; ++i) ASSERT_EQ(table_.Open(TxString("data"), 0), i);
    EXPECT_EQ(table_.Open(TxString("data"), 0), 0);   // wrapped to the free slot 0
    EXPECT_EQ(table_.Open(TxString("data"), 0), -1);  // all 16 open

    // With no free slot the whole-file read and write fail cleanly.
    gml::MemoryReader reader;
    EXPECT_FALSE(reader.LoadFile(TxString("data")));
    uint8_t bytes[4] = {1, 2, 3, 4};
    gml::MemoryBuffer buffer(bytes, 4);
    gml::MemoryWriter writer(&buffer);
    ASSERT_TRUE(writer.Write(bytes, 4));
    EXPECT_FALSE(writer.SaveFile(TxString("other")));
    // The save gave up before creating its file, so nothing empty is left behind.
    EXPECT_FALSE(StorageWorld::Exists(world_.Save("other")));
}

TEST_F(FileHandleTableTest, FailedOpenGivesAClosedSlot)
{
    // Get() hides a slot without an open file, while Slot() still reaches it. Its size tells the
    // states apart: 0 while the failed open holds the slot, -1 once it is closed.
    int32_t slot = table_.Open(TxString("missing"), 0);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(table_.Get(slot), nullptr);
    EXPECT_EQ(table_.Slot(slot)->Size(), 0);
    EXPECT_TRUE(table_.Slot(slot)->AtEnd());
    EXPECT_EQ(table_.Slot(slot)->ReadLine().Length(), 0);
    table_.Close(slot);
    EXPECT_EQ(table_.Slot(slot)->Size(), -1);
}

TEST_F(FileHandleTableTest, LinesEndAtLfAndDropCr)
{
    // After the LF come 2001 bytes, one 'b' and 2000 'z'. The first piece takes 1023 of them, 'b'
    // and 1022 'z', which leaves 978 for the second.
    StorageWorld::Write(world_.Save("lines"), std::string("a\r\nb") + std::string(2000, 'z'));
    int32_t slot = table_.Open(TxString("lines"), 0);
    FileHandle* file = table_.Get(slot);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->ReadString().ToStdString(), "a");
    EXPECT_EQ(file->ReadString().ToStdString(), "");  // the line end stays unread
    // ReadLine() keeps the LF in its result, where ReadString() stops in front of it.
    EXPECT_EQ(file->ReadLine().ToStdString(), "\n");
    // A long line comes in pieces of at most 1023 bytes.
    EXPECT_EQ(file->ReadString().ToStdString(), "b" + std::string(1022, 'z'));
    EXPECT_FALSE(file->AtEnd());
    EXPECT_EQ(file->ReadString().ToStdString(), std::string(978, 'z'));
    EXPECT_TRUE(file->AtEnd());
}

TEST_F(FileHandleTableTest, NamesMapToTheirMount)
{
    StorageWorld::Write(world_.System("engine.txt"), "sys");
    StorageWorld::Write(world_.Save("system:"), "save");
    struct Case {
        const char* name;
        bool opens;
        const char* content;
    };
    const Case cases[] = {
        {"system:engine.txt", true, "sys"},  // 8 or more bytes: an engine path
        {"system:", true, "save"},           // 7 bytes: a save-folder name
        {"../escape", false, ""},           {"sub/../../escape", false, ""},
        {"system:../escape", false, ""},    {"C:/Windows/win.ini", false, ""},
    };
    // A real file waits where the "../escape" names would lead, so a name that fails to open was
    // refused and not merely missing.
    StorageWorld::Write(world_.Root() + "/escape", "outside");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t slot = table_.Open(TxString(c.name), 0);
        // A refused name still takes a slot, just as a missing file does, so every round has to
        // close it.
        ASSERT_GE(slot, 0);
        FileHandle* file = table_.Get(slot);
        EXPECT_EQ(file != nullptr, c.opens);
        if (file) {
            EXPECT_EQ(file->ReadLine().ToStdString(), c.content);
        }
        table_.Close(slot);
    }
    EXPECT_FALSE(table_.Exists(TxString("../escape")));
    EXPECT_FALSE(table_.Delete(TxString("../escape")));
    EXPECT_TRUE(StorageWorld::Exists(world_.Root() + "/escape"));
}

// The function looks at the text alone, so no world is needed. Dots inside a name, as in "a..b",
// are fine, but a whole ".." part is refused after either kind of slash. Even "x/..", which would
// only lead back to the start, is refused.
TEST(MountPath, ContainedNames)
{
    struct Case {
        const char* rest;
        bool contained;
    };
    const Case cases[] = {
        {"player", true},        {"/levels/a.qwv", true}, {"a..b", true}, {"..", false},
        {"a\\..\\..\\b", false}, {"x/..", false},         {"D:/x", true}, {"..\\", false},
    };
    for (const Case& c : cases) EXPECT_EQ(gml::mount_rest_is_contained(c.rest), c.contained) << c.rest;
}

TEST_F(FileHandleTableTest, WholeFileWriteAndReadRoundTrip)
{
    uint8_t bytes[5] = {9, 8, 7, 6, 5};
    gml::MemoryBuffer buffer(bytes, 5);
    gml::MemoryWriter writer(&buffer);
    ASSERT_TRUE(writer.Write(bytes, 5));
    ASSERT_TRUE(writer.SaveFile(TxString("state")));
    EXPECT_EQ(StorageWorld::Read(world_.Save("state")), std::string("\x09\x08\x07\x06\x05", 5));

    gml::MemoryReader reader;
    ASSERT_TRUE(reader.LoadFile(TxString("state")));
    EXPECT_EQ(reader.Buffer()->length, 5);
    // Neither the save nor the load may keep the slot it borrowed.
    for (int i = 0; i < FileHandleTable::kSlotCount; ++i) EXPECT_EQ(table_.Get(i), nullptr) << i;
}

}  // namespace
